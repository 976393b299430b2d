// BoxCollider: a box volume given by a centre and a size in the object's local space. Rotation
// and scale of the transform are honoured exactly: the world volume is an oriented box (its
// bounds() is the axis-aligned box around it). Under a parent with non-uniform scale and a rotated
// child the transform shears; the box then takes the sheared axes' directions and lengths.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& center = Vec3(0.0f), const Vec3& size = Vec3(1.0f));

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  const Vec3& size() const { return size_; }
  // Every component must be zero or more (ArgumentOutOfRangeException "size").
  void SetSize(const Vec3& size);

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  Shape MakeWorldShape(const Mat4& localToWorld) const override;

 private:
  Vec3 center_;  // local centre of the box
  Vec3 size_;    // local full size on each axis
};

}  // namespace engine
