/*
 * Captures the start angles and the change per loop in Startup, then has Apply rebuild the whole
 * rotation from them on each call, so errors do not accumulate.
 */
#include "engine/tween/EulerRotationTweener.h"

namespace engine::tween::detail {

EulerRotationTweener::EulerRotationTweener(Transform& transform, bool local, const Vec3& endEuler,
                                           RotateMode mode, float seconds)
    : transform_(&transform), local_(local), endValue_(endEuler), mode_(mode) {
  duration = seconds;
}

void EulerRotationTweener::Startup() {
  start_ = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
  if (relative) {
    change_ = endValue_;
    return;
  }
  change_ = endValue_ - start_;
  // Fast replaces the plain difference with the shortest way: 350 to 10 degrees turns +20, not
  // -340.
  if (mode_ == RotateMode::Fast)
    for (int i = 0; i < 3; ++i)
      change_[i] = math::DeltaAngle(start_[i], endValue_[i]);
}

void EulerRotationTweener::Apply(double eased, std::int64_t loops) {
  // Completed loops add whole changes: a change of 90 with loops = 2 and eased = 0.5 gives start +
  // 225 degrees.
  const Quat q =
      math::Euler(start_ + change_ * static_cast<float>(static_cast<double>(loops) + eased));
  if (local_)
    transform_->SetLocalRotation(q);
  else
    transform_->SetRotation(q);
}

}  // namespace engine::tween::detail
