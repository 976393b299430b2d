// JumpTweener: moves a transform (world or local) to a point in a number of hops. The straight
// path follows the eased progress; each hop adds a parabolic arc of the jump power's height, so
// the height peaks halfway through every hop and returns to the path at its end.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine::tween::detail {

class JumpTweener final : public Tweener {
 public:
  JumpTweener(Transform& transform, bool local, const Vec3& endValue, float jumpPower, int numJumps,
              float seconds);

 protected:
  void Startup() override;
  void Apply(double eased, std::int64_t loops) override;

 private:
  Transform* transform_;  // the jumping transform
  bool local_;            // local position instead of world position
  Vec3 endValue_;         // landing point, or an offset when relative
  float jumpPower_;       // height of each hop above the straight path
  int numJumps_;          // number of hops, at least one
  Vec3 start_{0.0f};      // captured at the start
  Vec3 change_{0.0f};     // landing point minus start
};

}  // namespace engine::tween::detail
