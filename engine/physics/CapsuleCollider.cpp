/*
 * Keeps a capsule in local terms and turns it into a world-space segment with a radius whenever
 * the base class asks for a fresh volume. The constructor goes through the setters, so their range
 * checks cover it too. A setter that throws leaves the old value and the cached volume as they
 * were.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/FieldSink.h"

namespace engine {

CapsuleCollider::CapsuleCollider(const Vec3& center, float radius, float height, int direction)
    : center_(center) {
  SetRadius(radius);
  SetHeight(height);
  SetDirection(direction);
}

void CapsuleCollider::SetCenter(const Vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
  // The negated test refuses NaN as well as negative numbers.
  if (!(radius >= 0.0f)) throw ArgumentOutOfRangeException("radius");
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0.0f)) throw ArgumentOutOfRangeException("height");
  height_ = height;
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) throw ArgumentOutOfRangeException("direction");
  direction_ = direction;
  MarkShapeDirty();
}

Shape CapsuleCollider::MakeWorldShape(const Mat4& m) const {
  const Vec3 axis(m[direction_]);
  const float axisScale = glm::length(axis);
  const float sideScale = std::max(glm::length(Vec3(m[(direction_ + 1) % 3])),
                                   glm::length(Vec3(m[(direction_ + 2) % 3])));
  const float radius = radius_ * sideScale;
  // Distance from the centre to each cap's centre. With height 2, radius 0.5 and no scaling it is
  // 1 - 0.5 = 0.5; with a side scale of 3 the radius becomes 1.5, and 1 - 1.5 is clamped to 0.
  const float halfSegment = std::max(0.0f, height_ * 0.5f * axisScale - radius);
  const Vec3 center(m * Vec4(center_, 1.0f));
  // An axis scaled to nearly nothing gets a zero direction instead of a division by zero.
  const Vec3 dir = axisScale > 1e-9f ? axis / axisScale : Vec3(0.0f);
  return Shape::Capsule(center - dir * halfSegment, center + dir * halfSegment, radius);
}

void CapsuleCollider::InspectFields(FieldSink& fields) {
  Collider::InspectFields(fields);
  Vec3 c = center_;
  if (fields.Vector3("center", c)) SetCenter(c);
  float r = radius_, h = height_;
  if (fields.Float("radius", r, 0.0f)) SetRadius(r);
  if (fields.Float("height", h, 0.0f)) SetHeight(h);
  int axis = direction_;
  if (fields.Int("axis x0 y1 z2", axis, 0, 2)) SetDirection(axis);
}

}  // namespace engine
