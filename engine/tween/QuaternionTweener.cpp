/*
 * Blends a rotation between two quaternions that Startup fixes before Apply runs. For a look-at
 * turn the end is computed there from the transform's position at that moment, so later movement
 * of the transform does not change it.
 */
#include "engine/tween/QuaternionTweener.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::tween::detail {

QuaternionTweener::QuaternionTweener(Transform& transform, bool local, const Quat& endValue,
                                     float seconds)
    : transform_(&transform), local_(local), endValue_(endValue) {
  duration = seconds;
}

QuaternionTweener::QuaternionTweener(Transform& transform, const LookAt& lookAt, float seconds)
    : transform_(&transform), local_(false), endValue_(math::Identity), lookAt_(lookAt) {
  duration = seconds;
}

Quat QuaternionTweener::Current() const {
  return local_ ? transform_->localRotation() : transform_->rotation();
}

void QuaternionTweener::Startup() {
  start_ = Current();
  if (!lookAt_) {
    // The extra turn is multiplied on the right, so it acts about the transform's own axes at the
    // start.
    end_ = relative ? start_ * endValue_ : endValue_;
    return;
  }
  const Vec3 direction = lookAt_->towards - transform_->position();
  if (glm::dot(direction, direction) < math::kEpsilon * math::kEpsilon) {
    end_ = start_;  // already there: nothing to face
    return;
  }
  end_ = math::LookRotation(direction, lookAt_->up);
  if (lookAt_->constraint == AxisConstraint::None) return;
  // Keep the turn about the one free axis; the other angles stay as they are.
  const Vec3 now = math::EulerAngles(start_);
  Vec3 angles = math::EulerAngles(end_);
  // The constraint's value less one is the index of the free axis: value 2 keeps angles[1] of the
  // facing rotation and restores angles 0 and 2.
  for (int i = 0; i < 3; ++i)
    if (i != static_cast<int>(lookAt_->constraint) - 1) angles[i] = now[i];
  end_ = math::Euler(angles);
}

void QuaternionTweener::Apply(double eased, std::int64_t /*loops*/) {
  const Quat q = glm::normalize(glm::slerp(start_, end_, static_cast<float>(eased)));
  if (local_)
    transform_->SetLocalRotation(q);
  else
    transform_->SetRotation(q);
}

}  // namespace engine::tween::detail
