// EulerRotationTweener: turns a transform (world or local) to Euler angles by interpolating the
// angles themselves, so a FastBeyond360 tween of +360 about z is one full spin.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine::tween::detail {

class EulerRotationTweener final : public Tweener {
 public:
  EulerRotationTweener(Transform& transform, bool local, const Vec3& endEuler, RotateMode mode,
                       float seconds);

 protected:
  void Startup() override;
  void Apply(double eased, std::int64_t loops) override;

 private:
  Transform* transform_;  // the turned transform
  bool local_;            // local rotation instead of world rotation
  Vec3 endValue_;         // end angles in degrees, or an offset when relative
  RotateMode mode_;       // shortest way or exact angle change
  Vec3 start_{0.0f};      // angles captured at the start
  Vec3 change_{0.0f};     // angle change over one loop
};

}  // namespace engine::tween::detail
