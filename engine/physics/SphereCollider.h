// SphereCollider: a ball given by a centre in local space and a radius. The transform's rotation
// moves the centre; its scale grows the radius by the largest of the three axis scales, so the
// ball always holds the scaled local sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(const Vec3& center = Vec3(0.0f), float radius = 0.5f);

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  float radius() const { return radius_; }
  // Zero or more (ArgumentOutOfRangeException "radius").
  void SetRadius(float radius);

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  Shape MakeWorldShape(const Mat4& localToWorld) const override;

 private:
  Vec3 center_;   // local centre
  float radius_;  // local radius
};

}  // namespace engine
