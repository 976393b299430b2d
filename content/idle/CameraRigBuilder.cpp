#include "content/idle/CameraRigBuilder.h"

#include "content/common/KeepViewWidth.h"
#include "content/idle/FieldConfinement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "game/CameraController.h"

namespace content {

namespace {

using engine::Vec3;
using engine::VirtualCamera;

// Priorities at build: the main camera is live; the others wait below it until a switch.
constexpr int kLivePriority = 10;
constexpr int kWaitingPriority = 0;

// A framing camera turned by euler (degrees) at distance from what it follows.
VirtualCamera& AddFramingCamera(engine::Scene& scene, const char* name, const Vec3& euler,
                                float distance, float fieldOfView, float screenY, int priority) {
  auto& object = scene.CreateGameObject(name);
  object.transform().SetRotation(engine::math::Euler(euler));
  auto& camera = object.AddComponent<VirtualCamera>();
  camera.SetBodyMode(VirtualCamera::BodyMode::Framing);
  camera.SetCameraDistance(distance);
  camera.SetFieldOfView(fieldOfView);
  camera.SetScreenPosition(0.5f, screenY);
  camera.SetPriority(priority);
  object.AddComponent<KeepViewWidth>();  // a tall phone keeps the field's width in view
  return camera;
}

}  // namespace

CameraRig BuildCameraRig(engine::Scene& scene, engine::Transform& player,
                         const CameraRigPlaces& places, const CameraRigTuning& t) {
  CameraRig rig;
  const engine::Quat rotation = engine::math::Euler(t.pitch, 0.0f, 0.0f);
  auto& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  rig.camera = &cameraObject.AddComponent<engine::Camera>();
  rig.camera->SetFieldOfView(t.fieldOfView);
  rig.camera->SetFarClipPlane(t.farClipPlane);
  // Until the brain's first update the real camera already looks the way the idle camera will.
  cameraObject.transform().SetPositionAndRotation(
      player.position() - (rotation * engine::math::Forward) * t.distance, rotation);
  if (auto* brain = scene.Get<engine::CameraBrain>()) {
    // Named outright, so the brain need not look for the main camera.
    brain->SetOutputCamera(rig.camera);
    brain->SetDefaultBlend(t.blend);
    brain->SetUpdateMethod(engine::CameraBrain::UpdateMethod::SmartUpdate);
  }

  VirtualCamera& main = AddFramingCamera(scene, "IdleMainCamera", Vec3(t.pitch, 0, 0), t.distance,
                                         t.fieldOfView, t.screenY, kLivePriority);
  main.SetFollow(&player);
  main.SetDamping(t.damping);
  const float hedge = places.hedgeThickness;
  main.SetGroundConfinement(
      places.fieldMin - engine::Vec2(hedge + t.sideMargin, hedge + t.frontMargin),
      places.fieldMax + engine::Vec2(hedge + t.sideMargin, hedge + t.backMargin));
  // On a taller screen the strips beyond the near and far hedges widen to keep the character
  // clear of the HUD and the bottom corners.
  auto& fit = main.gameObject().AddComponent<FieldConfinement>();
  fit.fieldMin = places.fieldMin - engine::Vec2(hedge);
  fit.fieldMax = places.fieldMax + engine::Vec2(hedge);
  fit.sideMargin = t.sideMargin;
  fit.frontMargin = t.frontMargin;
  fit.backMargin = t.backMargin;
  fit.highestFeet = t.highestFeet;
  fit.lowestFeet = t.lowestFeet;
  rig.idleMainCamera = &main;

  VirtualCamera& shop = AddFramingCamera(scene, "JetpackShopCamera", t.shopEuler, t.shopDistance,
                                         t.shopFieldOfView, t.shopScreenY, kWaitingPriority);
  shop.SetFollow(places.shopView);
  rig.jetpackShopCamera = &shop;

  VirtualCamera& clear =
      AddFramingCamera(scene, "StageClearCamera", Vec3(t.clearPitch, 0, 0), t.clearDistance,
                       t.clearFieldOfView, t.clearScreenY, kWaitingPriority);
  clear.SetDamping(t.clearDamping);
  rig.stageClearCamera = &clear;

  auto& controllerObject = scene.CreateGameObject("CameraController");
  rig.controller = &controllerObject.AddComponent<CameraController>();
  auto focusCamera = [&](const char* name) {
    VirtualCamera& focus = AddFramingCamera(scene, name, Vec3(t.focusPitch, 0, 0), t.focusDistance,
                                            t.focusFieldOfView, t.focusScreenY, kWaitingPriority);
    focus.SetDamping(t.focusDamping);
    return &focus;
  };
  rig.controller->temporarilyFocusCamera1 = focusCamera("TemporarilyFocusCamera1");
  rig.controller->temporarilyFocusCamera2 = focusCamera("TemporarilyFocusCamera2");
  return rig;
}

}  // namespace content
