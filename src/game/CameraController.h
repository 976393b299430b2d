// CameraController: the one place that decides which virtual camera the camera brain shows. The
// game never switches cameras on or off; it only raises priorities through these static
// operations: a plain switch (one above the live camera), the brain's update method, and a
// temporary focus that shows targets one after another on the two authored focus cameras and
// then returns to the camera that was live when it was asked for.
//
// Its state lives on the scene, not in the process: the controller is cached on its scene when it
// is created (SceneInstance), and the count of focused targets, which makes consecutive targets
// alternate between the two focus cameras, is a service of the scene's game, so it survives a
// scene reload and a new game starts it at 0.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
class Transform;
class VirtualCamera;
}  // namespace engine

class CameraController : public engine::Behaviour {
 public:
  static constexpr int FirstPriority = 10001;      // a switch's priority when nothing is live
  static constexpr float FocusActionDelay = 1.5f;  // from a focus switch to its onFocus action
  static constexpr float FocusTargetLifetimeExtra = 0.1f;  // point targets outlive the focus
  static constexpr const char* FocusTargetName = "Temporary Focus Target";

  engine::Ref<engine::VirtualCamera> temporarilyFocusCamera1;  // focuses on even counts
  engine::Ref<engine::VirtualCamera> temporarilyFocusCamera2;  // focuses on odd counts

  // The active scene's controller (cached when it was created), or null.
  static CameraController* Instance();

  // Puts nextCamera one priority above the live virtual camera (10001 when there is no other
  // enabled camera), so the brain blends to it. Priorities are judged as they stand, not as of
  // the brain's last update, so a second switch in the same frame goes above the first; a
  // camera already above every other keeps its priority.
  static void SwitchTo(engine::VirtualCamera& nextCamera);
  // The camera brain's update method (smart update in the idle phase, fixed update in the run).
  static void SetUpdateMethod(engine::CameraBrain::UpdateMethod updateMethod);

  // Shows each target for duration seconds, in order: target i at i × duration on the focus
  // camera of its turn, onFocus[i] (when there is one and it is set) 1.5 s after that switch;
  // after n × duration back to the camera that was live at the call, then onBlur. A delay of 0
  // runs at once, so the first target is switched to within the call. Nothing locks out a second
  // focus while one runs. Needs a controller in the active scene (InvalidOperationException).
  static void TemporarilyFocusTo(std::vector<engine::Ref<engine::Transform>> targetTransforms,
                                 float duration, std::vector<std::function<void()>> onFocus,
                                 std::function<void()> onBlur);
  static void TemporarilyFocusTo(engine::Transform& targetTransform, float duration,
                                 std::function<void()> onFocus, std::function<void()> onBlur);
  // The same on points: an empty object named "Temporary Focus Target" stands at each point and
  // is destroyed n × duration + 0.1 s after the call. (A span, so that a braced pair of
  // transform pointers cannot read as an iterator range of points.)
  static void TemporarilyFocusTo(std::span<const engine::Vec3> worldPositions, float duration,
                                 std::vector<std::function<void()>> onFocus,
                                 std::function<void()> onBlur);
  static void TemporarilyFocusTo(const engine::Vec3& worldPosition, float duration,
                                 std::function<void()> onFocus, std::function<void()> onBlur);

  // Targets focused so far in the active scene's game (0 without a scene).
  static int TemporarilyFocusCount();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The game's count of focused targets; a scene service, kept across scene reloads.
  struct FocusCount {
    int value = 0;  // grows by one per focused target, never lowered
  };

  static CameraController& RequireInstance();
  // The camera the brain shows as of the priorities now, or null.
  static engine::VirtualCamera* LiveCamera(engine::Scene& scene);
  // Runs fn after seconds of game time, on this controller (at once for 0).
  void Delay(float seconds, std::function<void()> fn);
};
