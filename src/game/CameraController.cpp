/*
 * Steers the camera brain purely through priorities. SwitchTo lifts one camera above the other
 * enabled ones, and the focus overloads all funnel into the transform-list version, which
 * schedules a chain of SwitchTo calls on the scene's controller. The controller registers itself
 * in Awake, so a focus can be requested only after that, while SwitchTo and SetUpdateMethod need
 * no controller. Delayed steps hold Refs and check them when they run, because cameras, targets or
 * the controller may be gone by then.
 */
#include "game/CameraController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "game/Helper.h"
#include "game/SceneInstance.h"

CameraController* CameraController::Instance() {
  engine::Scene* scene = engine::Scene::Active();
  return scene ? SceneInstance<CameraController>::Of(*scene).Get() : nullptr;
}

CameraController& CameraController::RequireInstance() {
  if (CameraController* controller = Instance()) return *controller;
  throw engine::InvalidOperationException("There is no CameraController in the scene.");
}

void CameraController::Awake() {
  SceneInstance<CameraController>::Of(scene()) = this;
}

void CameraController::OnDestroy() {
  // Clears the cache only if it still points here, so a controller registered later is not dropped
  // by the destruction of an older one.
  if (auto& cached = SceneInstance<CameraController>::Of(scene()); cached.Get() == this)
    cached.Reset();
}

engine::VirtualCamera* CameraController::LiveCamera(engine::Scene& scene) {
  const engine::CameraBrain* brain = scene.Get<engine::CameraBrain>();
  if (!brain) return nullptr;
  // What the brain will show at its next update, so switches made since its last update count.
  if (engine::VirtualCamera* next = brain->HighestPriorityCamera()) return next;
  // Fallback when the brain has no candidate by priority: the camera it last made active, which
  // may be null.
  return brain->activeVirtualCamera();
}

void CameraController::SwitchTo(engine::VirtualCamera& nextCamera) {
  // One above every other enabled camera: the live one, or, when nextCamera is live already, the
  // runner-up. Judged on the priorities as they stand, so a second switch in the same frame goes
  // above the first even before the brain has shown it.
  std::optional<int> highestOther;
  if (const auto* brain = nextCamera.scene().Get<engine::CameraBrain>())
    for (const engine::Ref<engine::VirtualCamera>& ref : brain->enabledCameras()) {
      const engine::VirtualCamera* c = ref.Get();
      if (!c || c == &nextCamera || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
      // value_or seeds the maximum with the first camera's own priority, so negative priorities
      // compare correctly instead of losing to an assumed 0.
      highestOther = std::max(highestOther.value_or(c->priority()), c->priority());
    }
  // With others at 10 and 12, a camera at 5 rises to 13, while one at 20 stays at 20.
  const int wanted = highestOther ? *highestOther + 1 : FirstPriority;
  // Priorities only grow: a camera already above the others keeps its number.
  nextCamera.SetPriority(std::max(nextCamera.priority(), wanted));
}

void CameraController::SetUpdateMethod(engine::CameraBrain::UpdateMethod updateMethod) {
  // A scene without cameras (a headless test of the stage flow) has nothing to set.
  if (auto* brain = engine::Scene::RequireActive().Get<engine::CameraBrain>())
    brain->SetUpdateMethod(updateMethod);
}

int CameraController::TemporarilyFocusCount() {
  engine::Scene* scene = engine::Scene::Active();
  return scene ? scene->GetOrEmplace<FocusCount>().value : 0;
}

void CameraController::Delay(float seconds, std::function<void()> fn) {
  scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(seconds, std::move(fn)));
}

void CameraController::TemporarilyFocusTo(
    std::vector<engine::Ref<engine::Transform>> targetTransforms, float duration,
    std::vector<std::function<void()>> onFocus, std::function<void()> onBlur) {
  CameraController& self = RequireInstance();
  engine::Scene& scene = self.scene();
  // Read before the loop, because the first target switches cameras within this call; read later,
  // it would name a focus camera as the one to return to.
  const engine::Ref<engine::VirtualCamera> initialCamera(LiveCamera(scene));
  int& count = scene.GetOrEmplace<FocusCount>().value;
  // Shared by the delayed steps, which outlive this call.
  const auto actions = std::make_shared<std::vector<std::function<void()>>>(std::move(onFocus));

  for (size_t i = 0; i < targetTransforms.size(); ++i) {
    // The camera is picked now, not when the step runs, so the turn order is fixed at the request.
    // From count 3, two targets take camera 2 and then camera 1, leaving the count at 5.
    // Alternating keeps a new target from being assigned to the camera still showing the previous
    // one.
    const engine::Ref<engine::VirtualCamera> camera =
        count % 2 == 0 ? self.temporarilyFocusCamera1 : self.temporarilyFocusCamera2;
    ++count;
    const engine::Ref<engine::Transform> target = targetTransforms[i];
    const engine::Ref<CameraController> owner(self);
    // For two targets of 3 s, the switches come at 0 and 3 s, the actions at 1.5 and 4.5 s, and
    // the return at 6 s.
    self.Delay(float(i) * duration, [owner, camera, target, actions, i] {
      if (engine::VirtualCamera* c = camera.Get()) {
        c->SetFollow(target.Get());
        SwitchTo(*c);
      }
      if (CameraController* controller = owner.Get())
        controller->Delay(FocusActionDelay, [actions, i] {
          // onFocus may be shorter than the target list or hold empty functions; such targets
          // simply have no action.
          if (i < actions->size() && (*actions)[i]) (*actions)[i]();
        });
    });
  }
  self.Delay(float(targetTransforms.size()) * duration,
             [initialCamera, onBlur = std::move(onBlur)] {
               // The return is another raise, above the focus cameras, which keep their
               // priorities. If no camera was live at the call or it has been destroyed, only
               // onBlur runs.
               if (engine::VirtualCamera* c = initialCamera.Get()) SwitchTo(*c);
               if (onBlur) onBlur();
             });
}

void CameraController::TemporarilyFocusTo(engine::Transform& targetTransform, float duration,
                                          std::function<void()> onFocus,
                                          std::function<void()> onBlur) {
  TemporarilyFocusTo(std::vector<engine::Ref<engine::Transform>>{targetTransform}, duration,
                     std::vector<std::function<void()>>{std::move(onFocus)}, std::move(onBlur));
}

void CameraController::TemporarilyFocusTo(std::span<const engine::Vec3> worldPositions,
                                          float duration,
                                          std::vector<std::function<void()>> onFocus,
                                          std::function<void()> onBlur) {
  CameraController& self = RequireInstance();
  engine::Scene& scene = self.scene();
  std::vector<engine::Ref<engine::Transform>> targets;
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const engine::Vec3& position : worldPositions) {
    engine::GameObject& object = scene.CreateGameObject(FocusTargetName);
    object.transform().SetPosition(position);
    targets.emplace_back(object.transform());
    objects.emplace_back(object);
  }
  // The objects must exist and be placed before this call, since the first switch happens inside
  // it.
  TemporarilyFocusTo(std::move(targets), duration, std::move(onFocus), std::move(onBlur));
  // Two points of 3 s are removed at 6.1 s, just after the return switch at 6 s, so the focus
  // camera does not lose its target while it is still being shown.
  self.Delay(float(worldPositions.size()) * duration + FocusTargetLifetimeExtra,
             [objects = std::move(objects)] {
               for (const auto& ref : objects)
                 if (engine::GameObject* object = ref.Get()) object->scene().Destroy(*object);
             });
}

void CameraController::TemporarilyFocusTo(const engine::Vec3& worldPosition, float duration,
                                          std::function<void()> onFocus,
                                          std::function<void()> onBlur) {
  // The span borrows the caller's point without copying it; that suffices because the positions
  // are read before the call returns, and the delayed steps follow the created objects.
  TemporarilyFocusTo(std::span<const engine::Vec3>(&worldPosition, 1), duration,
                     std::vector<std::function<void()>>{std::move(onFocus)}, std::move(onBlur));
}
