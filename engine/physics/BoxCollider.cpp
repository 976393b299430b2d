/*
 * Holds a local centre and size and turns them into an oriented world box from the transform
 * matrix. Both setters mark the shape dirty after storing the new value.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldSink.h"

namespace engine {

BoxCollider::BoxCollider(const Vec3& center, const Vec3& size) : center_(center) {
  SetSize(size);
}

void BoxCollider::SetCenter(const Vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

void BoxCollider::SetSize(const Vec3& size) {
  // The negated test also rejects NaN.
  if (!(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f))
    throw ArgumentOutOfRangeException("size");
  size_ = size;
  MarkShapeDirty();
}

Shape BoxCollider::MakeWorldShape(const Mat4& m) const {
  const Vec3 fallback[3] = {math::Right, math::Up, math::Forward};
  Vec3 axes[3];
  Vec3 half;
  for (int i = 0; i < 3; ++i) {
    const Vec3 column(m[i]);
    const float length = glm::length(column);
    // A column's length is the scale on that axis: size 2 at scale 3 gives a half extent of 3. An
    // axis scaled to zero has no direction, so a unit axis stands in and avoids dividing by zero.
    axes[i] = length > 1e-9f ? column / length : fallback[i];
    half[i] = size_[i] * 0.5f * length;
  }
  return Shape::Box(Vec3(m * Vec4(center_, 1.0f)), axes, half);
}

void BoxCollider::InspectFields(FieldSink& fields) {
  Collider::InspectFields(fields);
  Vec3 c = center_, s = size_;
  if (fields.Vector3("center", c)) SetCenter(c);
  if (fields.Vector3("size", s, 0.0f)) SetSize(s);
}

}  // namespace engine
