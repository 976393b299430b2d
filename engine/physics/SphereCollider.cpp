/*
 * Holds the ball's local centre and radius, reports each setter's change through MarkShapeDirty,
 * and builds the world-space sphere from them on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/FieldSink.h"

namespace engine {

SphereCollider::SphereCollider(const Vec3& center, float radius) : center_(center) {
  SetRadius(radius);
}

void SphereCollider::SetCenter(const Vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
  // Written as a negated test so that NaN is refused too.
  if (!(radius >= 0.0f)) throw ArgumentOutOfRangeException("radius");
  radius_ = radius;
  MarkShapeDirty();
}

Shape SphereCollider::MakeWorldShape(const Mat4& m) const {
  // The column lengths are the axis scales: scales of 1, 2 and 3 turn radius 0.5 into 1.5.
  const float scale =
      std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  return Shape::Sphere(Vec3(m * Vec4(center_, 1.0f)), radius_ * scale);
}

void SphereCollider::InspectFields(FieldSink& fields) {
  Collider::InspectFields(fields);
  Vec3 c = center_;
  if (fields.Vector3("center", c)) SetCenter(c);
  float r = radius_;
  if (fields.Float("radius", r, 0.0f)) SetRadius(r);
}

}  // namespace engine
