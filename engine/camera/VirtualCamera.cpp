#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// The share of the remaining gap closed in dt with a lag of `seconds`.
float DampFactor(float dt, float seconds) {
  if (seconds <= 0.0f || dt <= 0.0f) return 1.0f;
  return 1.0f - std::exp(-dt / seconds);
}

}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
  follow_ = Ref<Transform>(target);
  previousValid_ = false;
}

void VirtualCamera::SetLookAt(Transform* target) {
  lookAt_ = Ref<Transform>(target);
  previousValid_ = false;
}

void VirtualCamera::UpdateCameraState(float dt, float aspect) {
  Transform& self = transform();
  Vec3 position = self.position();
  Quat rotation = self.rotation();
  const Transform* follow = follow_.Get();
  const Transform* lookAt = lookAt_.Get();

  if (follow && bodyMode_ != BodyMode::None) {
    Vec3 desired{0.0f};
    if (bodyMode_ == BodyMode::Transposer) {
      desired = follow->position() + followOffset_;
    } else {
      // Framing: keep the authored view direction; put the target at the screen point.
      const Vec3 target = follow->position() + targetOffset_;
      const float halfHeight = cameraDistance_ * std::tan(fieldOfView_ * 0.5f * math::Deg2Rad);
      const float halfWidth = halfHeight * aspect;
      desired = target - (rotation * math::Forward) * cameraDistance_ -
                (rotation * math::Right) * ((screenX_ - 0.5f) * 2.0f * halfWidth) -
                (rotation * math::Up) * ((screenY_ - 0.5f) * 2.0f * halfHeight);
    }
    position =
        previousValid_ ? glm::mix(state_.position, desired, DampFactor(dt, damping_)) : desired;
  }
  if (lookAt && bodyMode_ != BodyMode::Framing) {
    const Vec3 aim = lookAt->position() + targetOffset_ - position;
    if (glm::dot(aim, aim) > 1e-10f) {
      const Quat desired = math::LookRotation(aim);
      rotation = previousValid_ ? math::Slerp(state_.rotation, desired, DampFactor(dt, aimDamping_))
                                : desired;
    }
  }
  self.SetPositionAndRotation(position, rotation);
  state_ = {position, rotation, fieldOfView_};
  previousValid_ = true;
}

void VirtualCamera::OnEnable() {
  previousValid_ = false;
  // Without a brain yet, the brain picks this camera up at its first update.
  if (CameraBrain* brain = scene().Get<CameraBrain>()) brain->Register(*this);
}

void VirtualCamera::OnDisable() {
  if (CameraBrain* brain = scene().Get<CameraBrain>()) brain->Unregister(*this);
}

}  // namespace engine
