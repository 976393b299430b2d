// CameraBrain: the scene system that drives the real camera from the virtual cameras. The live
// virtual camera is the enabled one with the highest priority (ties go to the most recently
// enabled). When the live camera changes, the brain blends position, rotation and field of view
// from what was shown to the new camera with an ease over the default blend's time (a cut when
// the time is 0 or nothing was live). The update method decides when: FixedUpdate in every
// fixed step (after physics moved the targets), LateUpdate after LateUpdate, SmartUpdate like
// LateUpdate (targets here move in fixed steps, Update or tweens, all before it). The output is
// the scene's main camera unless another is set. Install it with scene.Emplace<CameraBrain>(scene).
#pragma once

#include <optional>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Scene;

// How a change of live camera is eased.
struct CameraBlendDefinition {
  enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear };
  Style style = Style::EaseInOut;  // the curve of the blend weight
  float time = 2.0f;               // seconds

  // The blend weight at linear progress t (0..1).
  float Evaluate(float t) const;
};

class CameraBrain final : public SceneSystem {
 public:
  enum class UpdateMethod { FixedUpdate, LateUpdate, SmartUpdate };

  explicit CameraBrain(Scene& scene) : scene_(scene) {}

  UpdateMethod updateMethod() const { return updateMethod_; }
  void SetUpdateMethod(UpdateMethod method) { updateMethod_ = method; }
  const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
  void SetDefaultBlend(CameraBlendDefinition blend) { defaultBlend_ = blend; }
  // The camera written to; when unset, the scene's main camera at each update.
  void SetOutputCamera(Camera* camera);
  Camera* outputCamera() const;

  // The virtual camera shown (or being blended to) since the last update; nullptr if none.
  VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
  bool isBlending() const { return blend_.has_value(); }
  // Progress of the running blend, 0..1 (1 when none runs).
  float blendProgress() const;
  // What the output camera got at the last update.
  const CameraState& currentState() const { return output_; }

  // Chooses the live camera, updates the virtual cameras, advances the blend and writes the
  // output camera. The frame hooks call it as the update method says.
  void ManualUpdate(float deltaSeconds);

  // ---- used by VirtualCamera ----
  // Gives the camera the next activation sequence number.
  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);
  // The enabled camera the brain would make live now.
  VirtualCamera* HighestPriorityCamera() const;
  // The enabled virtual cameras in the order they were enabled (an entry reads null once its
  // camera is freed, until the next update drops it).
  const std::vector<Ref<VirtualCamera>>& enabledCameras() const { return cameras_; }

  // ---- frame hooks ----
  void FixedStep(float dt) override;
  void AfterLateUpdate() override;
  void SceneUnloading() override;

 private:
  // A running change of live camera.
  struct Blend {
    CameraState from;           // snapshot of the output when the change began, if `source` is gone
    Ref<VirtualCamera> source;  // the camera blended from, followed while it lives
    float elapsed = 0.0f;       // seconds into the blend
    float duration = 0.0f;      // seconds
  };

  Scene& scene_;                                           // owner
  UpdateMethod updateMethod_ = UpdateMethod::SmartUpdate;  // when ManualUpdate runs
  CameraBlendDefinition defaultBlend_;                     // used for every change
  Ref<Camera> output_camera_;                              // explicit output, may be unset
  mutable Ref<Camera> found_camera_;                       // the main camera found when unset
  std::vector<Ref<VirtualCamera>> cameras_;                // enabled virtual cameras
  unsigned long nextSequence_ = 0;                         // activation counter
  Ref<VirtualCamera> live_;                                // chosen at the last update
  std::optional<Blend> blend_;                             // running change
  CameraState output_;                                     // last written
  bool hasOutput_ = false;                                 // output_ was written once
  bool scannedScene_ = false;                              // cameras enabled earlier were picked up
};

}  // namespace engine
