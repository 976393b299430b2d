#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/camera/CameraBrain.h"
#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/SameBits.h"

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
  const Transform& self = transform();
  const Transform* follow = follow_.Get();
  const Transform* lookAt = lookAt_.Get();
  const bool follows = follow && bodyMode_ != BodyMode::None;
  const bool aims = lookAt && bodyMode_ != BodyMode::Framing;
  // The transform's own pose is read only where the update keeps it.
  Vec3 position = follows ? Vec3(0.0f) : self.position();
  Quat rotation = aims ? Quat(1, 0, 0, 0) : self.rotation();

  if (follows) {
    Vec3 desired{0.0f};
    if (bodyMode_ == BodyMode::Transposer) {
      desired = follow->position() + followOffset_;
      position =
          previousValid_ ? glm::mix(state_.position, desired, DampFactor(dt, damping_)) : desired;
    } else {
      position = Frame(follow->position(), rotation, dt, aspect);
    }
  }
  if (aims) {
    const Vec3 aim = lookAt->position() + targetOffset_ - position;
    if (glm::dot(aim, aim) > 1e-10f) {
      const Quat desired = math::LookRotation(aim);
      rotation = previousValid_ ? math::Slerp(state_.rotation, desired, DampFactor(dt, aimDamping_))
                                : desired;
    } else {
      rotation = self.rotation();  // on the target: keep the rotation
    }
  }
  MoveTo(position, rotation);
  state_ = {position, rotation, fieldOfView_};
  previousValid_ = true;
}

Vec3 VirtualCamera::Frame(const Vec3& followed, const Quat& rotation, float dt, float aspect) {
  const Framed in{followed,          rotation, state_.position, previousValid_,
                  settingsRevision_, dt,       aspect};
  for (const std::optional<Framed>& f : framed_)
    if (f && math::SameBits(f->followed, in.followed) && math::SameBits(f->rotation, in.rotation) &&
        math::SameBits(f->from, in.from) && f->damped == in.damped && f->settings == in.settings &&
        math::SameBits(f->deltaSeconds, in.deltaSeconds) && math::SameBits(f->aspect, in.aspect))
      return f->position;

  // Keep the authored view direction; put the target at the screen point.
  const Vec3 target = followed + targetOffset_;
  const float halfHeight = cameraDistance_ * TanHalfFieldOfView();
  const float halfWidth = halfHeight * aspect;
  Vec3 desired = target - (rotation * math::Forward) * cameraDistance_ -
                 (rotation * math::Right) * ((screenX_ - 0.5f) * 2.0f * halfWidth) -
                 (rotation * math::Up) * ((screenY_ - 0.5f) * 2.0f * halfHeight);
  // Damping mixes two confined points, so the result stays confined as well.
  if (confinement_) desired = Confine(desired, rotation, aspect);
  Framed out = in;
  out.position =
      previousValid_ ? glm::mix(state_.position, desired, DampFactor(dt, damping_)) : desired;
  framed_[nextFramed_] = out;
  nextFramed_ = (nextFramed_ + 1) % framed_.size();
  return out.position;
}

void VirtualCamera::MoveTo(const Vec3& position, const Quat& rotation) {
  Transform& self = transform();
  const Transform* parent = self.parent();
  if (!parent) {
    self.SetPositionAndRotation(position, rotation);
    return;
  }
  // The same sums as SetPosition and SetRotation (SetLocalRotation normalises as SetRotation
  // does), with the inverses worked out once per pose of the parent.
  const unsigned version = parent->version();
  if (!parentInverse_ || parentInverse_->parent != parent || parentInverse_->version != version)
    parentInverse_ = ParentInverse{parent, version, glm::inverse(parent->localToWorldMatrix()),
                                   glm::inverse(parent->rotation())};
  self.SetLocalPosition(Vec3(parentInverse_->matrix * Vec4(position, 1.0f)));
  self.SetLocalRotation(parentInverse_->rotation * rotation);
}

float VirtualCamera::TanHalfFieldOfView() const {
  if (std::memcmp(&tanFieldOfView_, &fieldOfView_, sizeof(float)) != 0) {
    tanFieldOfView_ = fieldOfView_;
    tanHalf_ = std::tan(fieldOfView_ * 0.5f * math::Deg2Rad);
  }
  return tanHalf_;
}

void VirtualCamera::SetGroundConfinement(Vec2 min, Vec2 max, float groundHeight, bool keepDamping) {
  confinement_ = GroundConfinement{glm::min(min, max), glm::max(min, max), groundHeight};
  if (!keepDamping) previousValid_ = false;
  Changed();
}

Vec3 VirtualCamera::Confine(const Vec3& position, const Quat& rotation, float aspect) const {
  const GroundConfinement& area = *confinement_;
  const float above = position.y - area.height;
  if (above <= 0.0f) return position;
  // Where the four corner rays of the view meet the ground, relative to the camera. With the
  // rotation fixed these offsets depend only on the height, so x and z can be clamped apart.
  const float tanY = TanHalfFieldOfView();
  const float tanX = tanY * aspect;
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const float sx : {-1.0f, 1.0f})
    for (const float sy : {-1.0f, 1.0f}) {
      const Vec3 ray = rotation * Vec3(sx * tanX, sy * tanY, 1.0f);
      if (ray.y > -1e-4f) return position;  // this corner sees the horizon
      const Vec3 hit = ray * (-above / ray.y);
      lo = glm::min(lo, Vec2(hit.x, hit.z));
      hi = glm::max(hi, Vec2(hit.x, hit.z));
    }
  // Per axis: the camera's range that keeps the footprint inside, or the centre when none does.
  auto clampAxis = [](float value, float areaMin, float areaMax, float offMin, float offMax) {
    const float from = areaMin - offMin, to = areaMax - offMax;
    return from <= to ? std::clamp(value, from, to) : (from + to) * 0.5f;
  };
  return {clampAxis(position.x, area.min.x, area.max.x, lo.x, hi.x), position.y,
          clampAxis(position.z, area.min.y, area.max.y, lo.y, hi.y)};
}

void VirtualCamera::OnEnable() {
  previousValid_ = false;
  // Without a brain yet, the brain picks this camera up at its first update.
  if (CameraBrain* brain = scene().Get<CameraBrain>()) brain->Register(*this);
}

void VirtualCamera::OnDisable() {
  if (CameraBrain* brain = scene().Get<CameraBrain>()) brain->Unregister(*this);
}

void VirtualCamera::InspectFields(FieldSink& fields) {
  int p = priority_;
  if (fields.Int("priority", p, -1000, 1000)) SetPriority(p);
  fields.Text("follow", follow() ? follow()->name() : std::string_view("-"));
  Vec3 offset = followOffset_;
  if (fields.Vector3("follow offset", offset)) SetFollowOffset(offset);
  float distance = cameraDistance_;
  if (fields.Float("distance", distance, 0.0f)) SetCameraDistance(distance);
  float fov = fieldOfView_;
  if (fields.Float("field of view", fov, 1.0f, 179.0f)) SetFieldOfView(fov);
  float d = damping_;
  if (fields.Float("damping", d, 0.0f)) SetDamping(d);
}

}  // namespace engine
