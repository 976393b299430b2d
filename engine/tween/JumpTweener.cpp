/*
 * Adds the vertical arc of the hops to a straight path from the start position to the landing
 * point. Startup captures both ends of that path, and Apply rebuilds the whole position from them
 * on each call, so no error builds up between frames.
 */
#include "engine/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

JumpTweener::JumpTweener(Transform& transform, bool local, const Vec3& endValue, float jumpPower,
                         int numJumps, float seconds)
    : transform_(&transform),
      local_(local),
      endValue_(endValue),
      jumpPower_(jumpPower),
      numJumps_(std::max(1, numJumps)) {
  duration = seconds;
}

void JumpTweener::Startup() {
  start_ = local_ ? transform_->localPosition() : transform_->position();
  // A relative end value is already the offset, so the start is not subtracted.
  change_ = relative ? endValue_ : endValue_ - start_;
}

void JumpTweener::Apply(double eased, std::int64_t loops) {
  Vec3 p = start_ + change_ * static_cast<float>(static_cast<double>(loops) + eased);
  // Arc of the current hop: 4 f (1 - f) over the hop's share f, 0 at either end.
  const double hops = std::clamp(eased, 0.0, 1.0) * numJumps_;
  // With 3 hops and eased 0.5, hops is 1.5 and f is 0.5, so the arc adds the full jump power.
  const double f = hops - std::floor(hops);
  p.y += jumpPower_ * static_cast<float>(4.0 * f * (1.0 - f));
  if (local_)
    transform_->SetLocalPosition(p);
  else
    transform_->SetPosition(p);
}

}  // namespace engine::tween::detail
