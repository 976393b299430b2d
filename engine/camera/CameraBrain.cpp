#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

CameraState Mix(const CameraState& a, const CameraState& b, float w) {
  return {glm::mix(a.position, b.position, w), math::Slerp(a.rotation, b.rotation, w),
          math::LerpUnclamped(a.fieldOfView, b.fieldOfView, w)};
}

}  // namespace

float CameraBlendDefinition::Evaluate(float t) const {
  t = math::Clamp01(t);
  switch (style) {
    case Style::Cut:
      return 1.0f;
    case Style::Linear:
      return t;
    case Style::EaseIn:
      return t * t;
    case Style::EaseOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Style::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

void CameraBrain::SetOutputCamera(Camera* camera) {
  output_camera_ = Ref<Camera>(camera);
}

Camera* CameraBrain::outputCamera() const {
  if (Camera* c = output_camera_.Get()) return c;
  // Finding the main camera walks the scene, so the answer is kept while it stays usable.
  Camera* found = found_camera_.Get();
  if (!found || !found->isActiveAndEnabled()) {
    found = Camera::main(scene_);
    found_camera_ = Ref<Camera>(found);
  }
  return found;
}

float CameraBrain::blendProgress() const {
  if (!blend_ || blend_->duration <= 0.0f) return 1.0f;
  return math::Clamp01(blend_->elapsed / blend_->duration);
}

void CameraBrain::Register(VirtualCamera& camera) {
  Unregister(camera);
  cameras_.push_back(Ref<VirtualCamera>(camera));
  camera.activationSequence_ = ++nextSequence_;
}

void CameraBrain::Unregister(VirtualCamera& camera) {
  std::erase_if(cameras_, [&](const Ref<VirtualCamera>& c) { return !c || c.Get() == &camera; });
}

VirtualCamera* CameraBrain::HighestPriorityCamera() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : cameras_) {
    VirtualCamera* c = ref.Get();
    if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
    if (!best || c->priority() > best->priority() ||
        (c->priority() == best->priority() && c->activationSequence() > best->activationSequence()))
      best = c;
  }
  return best;
}

void CameraBrain::ManualUpdate(float dt) {
  Camera* camera = outputCamera();
  const float aspect = camera ? camera->aspect() : 1.0f;

  if (!scannedScene_) {
    // Cameras enabled before the brain was installed register now, in scene order.
    scannedScene_ = true;
    for (VirtualCamera* c : scene_.FindObjectsOfType<VirtualCamera>())
      if (c->isActiveAndEnabled() && c->activationSequence() == 0) Register(*c);
  }
  std::erase_if(cameras_, [](const Ref<VirtualCamera>& c) { return !c; });
  VirtualCamera* next = HighestPriorityCamera();
  VirtualCamera* previous = live_.Get();
  if (next != previous) {
    if (next) next->InvalidatePreviousState();
    const bool canBlend = next && hasOutput_ && defaultBlend_.time > 0.0f &&
                          defaultBlend_.style != CameraBlendDefinition::Style::Cut;
    if (canBlend) {
      // Blend from what is on screen now; a blend in progress is frozen into the snapshot.
      Blend b;
      b.from = output_;
      if (previous && !blend_ && previous->isActiveAndEnabled()) b.source = Ref(previous);
      b.duration = defaultBlend_.time;
      blend_ = b;
    } else {
      blend_.reset();
    }
    live_ = Ref<VirtualCamera>(next);
  }

  // Every enabled camera follows its targets, so a blend source keeps moving and a camera
  // becoming live starts from a current state.
  // Updating a camera only moves transforms, so the list cannot change underneath.
  for (const Ref<VirtualCamera>& ref : cameras_) {
    VirtualCamera* c = ref.Get();
    if (c && !c->IsDestroyRequested() && c->isActiveAndEnabled()) c->UpdateCameraState(dt, aspect);
  }
  if (!next) return;  // nothing live: the camera stays where it is

  CameraState state = next->state();
  if (blend_) {
    blend_->elapsed += dt;
    // Follow the source while it lives; once it is gone, blend from its last state.
    VirtualCamera* source = blend_->source.Get();
    if (source && source->isActiveAndEnabled())
      blend_->from = source->state();
    else
      blend_->source.Reset();
    if (blend_->elapsed >= blend_->duration) {
      blend_.reset();
    } else {
      state = Mix(blend_->from, state, defaultBlend_.Evaluate(blend_->elapsed / blend_->duration));
    }
  }
  output_ = state;
  hasOutput_ = true;
  if (camera) {
    camera->transform().SetPositionAndRotation(state.position, state.rotation);
    camera->SetFieldOfView(state.fieldOfView);
  }
}

void CameraBrain::FixedStep(float dt) {
  if (updateMethod_ == UpdateMethod::FixedUpdate) ManualUpdate(dt);
}

void CameraBrain::AfterLateUpdate() {
  if (updateMethod_ != UpdateMethod::FixedUpdate) ManualUpdate(scene_.time().deltaTime());
}

void CameraBrain::SceneUnloading() {
  // Cameras kept across the load stay registered; the new scene starts with a cut.
  live_.Reset();
  blend_.reset();
  output_camera_.Reset();
  hasOutput_ = false;
}

}  // namespace engine
