#include "content/idle/IdleFieldBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/ContributionSites.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/GoalTankBuilder.h"
#include "content/idle/ItemPrefabs.h"
#include "content/idle/JetpackBuilder.h"
#include "content/idle/OilJackBuilder.h"
#include "content/idle/StageFieldBuilder.h"
#include "content/idle/TrashBinBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace Shapes = engine::Shapes;

engine::VirtualCamera& AddCamera(engine::Scene& scene, engine::Transform& player,
                                 const IdleFieldLayout& l) {
  const engine::Quat rotation = engine::math::Euler(l.cameraPitch, 0.0f, 0.0f);
  auto& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetFieldOfView(l.cameraFieldOfView);
  camera.SetFarClipPlane(300.0f);
  // Until the brain's first update the real camera already looks the way the idle camera will.
  cameraObject.transform().SetPositionAndRotation(
      player.position() - (rotation * engine::math::Forward) * l.cameraDistance, rotation);

  auto& virtualObject = scene.CreateGameObject("IdleMainCamera");
  virtualObject.transform().SetPositionAndRotation(cameraObject.transform().position(), rotation);
  auto& vcam = virtualObject.AddComponent<engine::VirtualCamera>();
  vcam.SetBodyMode(engine::VirtualCamera::BodyMode::Framing);
  vcam.SetFollow(&player);
  vcam.SetCameraDistance(l.cameraDistance);
  vcam.SetScreenPosition(0.5f, l.cameraScreenY);
  vcam.SetFieldOfView(l.cameraFieldOfView);
  vcam.SetDamping(l.cameraDamping);
  vcam.SetPriority(10);
  // Named outright, so the brain need not search the scene for the main camera every frame.
  if (auto* brain = scene.Get<engine::CameraBrain>()) brain->SetOutputCamera(&camera);
  return vcam;
}

}  // namespace

IdleFieldObjects BuildIdleField(engine::Scene& scene, IdleGameController& idle,
                                const IdleFieldLayout& layout) {
  IdleFieldObjects built;
  idle.stageFieldPrefabs = StageFieldPrefabs(layout);
  idle.wheatPackagePrefab = CanisterPrefab(ItemType::Wheat);
  idle.flourPrefab = CanisterPrefab(ItemType::Flour);
  idle.unchiPrefab = WastePrefab();
  idle.activatedParticle = ActivatedParticlePrefab();
  idle.gradeUpParticle = GradeUpParticlePrefab();

  engine::GameObject& facilities = scene.CreateGameObject("Facilities");
  built.oilJack = &BuildOilJack(facilities, layout.oilJack);
  built.oilChanger = BuildOilChanger(facilities, layout.oilChanger);
  built.goal = &BuildGoalTank(facilities, layout.goalTank);
  built.trashBox = &BuildTrashBin(facilities, layout.trashBin);
  BuildContributionSites(facilities, *built.oilJack, *built.oilChanger.changer);

  engine::GameObject& display = AddAnchor(facilities, "JetpackDisplay", layout.jetpackDisplay);
  AddPart(display, "Pedestal", Shapes::Cylinder(1.6f, 0.8f, 24), palette::Concrete,
          {Vec3(0, 0.4f, 0)});
  AddPart(display, "PedestalTop", Shapes::Cylinder(1.4f, 0.1f, 24), palette::Gold,
          {Vec3(0, 0.85f, 0)}, false);
  AddBlocker(display, "Blocker", Vec3(0, 1.0f, 0), Vec3(3.2f, 2.0f, 3.2f));
  built.jetpack = &BuildJetpack(
      display, "Jetpack", {Vec3(0, 1.6f, 0), Vec3(0, 180, 0), Vec3(layout.jetpackDisplayScale)});

  engine::GameObject& confetti =
      AddAnchor(facilities, "ClearStageEffect", layout.goalTank + Vec3(0, 2.0f, 0));
  AddConfetti(confetti);
  confetti.SetActive(false);

  built.player = BuildPlayer(facilities, layout.playerStart);
  built.camera = &AddCamera(scene, built.player.root->transform(), layout);

  idle.player = built.player.player;
  idle.playerMove = built.player.move;
  idle.oilJack = built.oilJack;
  idle.oilChanger = built.oilChanger.changer;
  idle.goalOilReceiver = built.goal;
  idle.salesGoalBalloon = built.goal->salesGoalBalloon;
  idle.jetpack = built.jetpack;
  idle.clearStageEffect = &confetti;
  idle.idleMainCamera = built.camera;
  return built;
}

}  // namespace content
