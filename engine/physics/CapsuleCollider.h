// CapsuleCollider: a capsule given by a local centre, a radius, a full height (end to end, caps
// included) and the local axis it stands along (0 = x, 1 = y, 2 = z). The transform's rotation
// turns the axis; the scale along the axis stretches the height and the larger of the two other
// axis scales grows the radius. A height below twice the radius makes a ball.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(const Vec3& center = Vec3(0.0f), float radius = 0.5f,
                           float height = 2.0f, int direction = 1);

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  float radius() const { return radius_; }
  // Zero or more (ArgumentOutOfRangeException "radius").
  void SetRadius(float radius);
  float height() const { return height_; }
  // Zero or more (ArgumentOutOfRangeException "height").
  void SetHeight(float height);
  int direction() const { return direction_; }
  // 0, 1 or 2 (ArgumentOutOfRangeException "direction").
  void SetDirection(int direction);

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  Shape MakeWorldShape(const Mat4& localToWorld) const override;

 private:
  Vec3 center_;    // local centre
  float radius_;   // local radius of the body and the caps
  float height_;   // local length from end to end
  int direction_;  // local axis the capsule runs along
};

}  // namespace engine
