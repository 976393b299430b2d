/*
 * Offsets a local scale or position by a decaying sine that ends back at the captured start value.
 * Apply adds the punch vector times Wave to that start instead of to the current value, so offsets
 * never pile up.
 */
#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

// A vibrato of 10 over 0.25 seconds gives 2.5, which rounds to 3 half swings.
PunchTweener::PunchTweener(Transform& transform, Channel channel, const Vec3& punch, float seconds,
                           int vibrato, float elasticity)
    : transform_(&transform),
      channel_(channel),
      punch_(punch),
      halfSwings_(std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * seconds)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
  duration = seconds;
  ease = Ease::Linear;  // the spring shape is in the curve itself
}

float PunchTweener::Wave(float t, int halfSwings, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1.0f) return 0.0f;
  const float h = static_cast<float>(halfSwings);
  const float swing = std::floor(t * h);
  // The amplitude steps down where the sine crosses zero, so the curve has no jump. With 4 half
  // swings and t 0.375, swing is 1 and w is -0.75, or -0.375 at elasticity 0.5.
  float w = std::sin(math::kPi * h * t) * (1.0f - swing / h);
  if (w < 0.0f) w *= elasticity;
  return w;
}

void PunchTweener::Startup() {
  start_ = channel_ == Channel::Scale ? transform_->localScale() : transform_->localPosition();
}

void PunchTweener::Apply(double eased, std::int64_t /*loops*/) {
  const Vec3 v = start_ + punch_ * Wave(static_cast<float>(eased), halfSwings_, elasticity_);
  if (channel_ == Channel::Scale)
    transform_->SetLocalScale(v);
  else
    transform_->SetLocalPosition(v);
}

}  // namespace engine::tween::detail
