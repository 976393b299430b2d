// QuaternionTweener: turns a transform (world or local) along the shortest arc to a rotation —
// a given quaternion, or for a look-at turn the rotation facing a point, worked out when the tween
// starts (optionally kept to one axis).
#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine::tween::detail {

class QuaternionTweener final : public Tweener {
 public:
  // What a look-at turn faces.
  struct LookAt {
    Vec3 towards;               // world point to face
    AxisConstraint constraint;  // axis the turn may use, or None
    Vec3 up;                    // the up direction of the facing rotation
  };

  QuaternionTweener(Transform& transform, bool local, const Quat& endValue, float seconds);
  QuaternionTweener(Transform& transform, const LookAt& lookAt, float seconds);

 protected:
  void Startup() override;
  void Apply(double eased, std::int64_t loops) override;

 private:
  Quat Current() const;

  Transform* transform_;          // the turned transform
  bool local_;                    // local rotation instead of world rotation
  Quat endValue_;                 // end rotation, or an extra turn when relative
  std::optional<LookAt> lookAt_;  // set for look-at turns
  Quat start_{1, 0, 0, 0};        // captured at the start
  Quat end_{1, 0, 0, 0};          // worked out at the start
};

}  // namespace engine::tween::detail
