#include "content/idle/IdleFieldBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/ContributionSites.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/GoalTankBuilder.h"
#include "content/idle/ItemPrefabs.h"
#include "content/idle/JetpackBuilder.h"
#include "content/idle/OilJackBuilder.h"
#include "content/idle/TrashBinBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "stage/IdleGameController.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace Shapes = engine::Shapes;

// Hedges along the four sides of the field, each with a static blocker.
void AddHedges(engine::GameObject& field, const IdleFieldLayout& l) {
  const Vec2 size = l.fieldMax - l.fieldMin;
  const Vec2 mid = (l.fieldMax + l.fieldMin) * 0.5f;
  const float t = l.hedgeThickness;
  const float h = l.hedgeHeight;
  struct Side {
    Vec3 center;  // world centre of the hedge
    Vec3 size;    // its box
  };
  const Side sides[] = {
      {{mid.x, h * 0.5f, l.fieldMax.y + t * 0.5f}, {size.x + 2 * t, h, t}},
      {{mid.x, h * 0.5f, l.fieldMin.y - t * 0.5f}, {size.x + 2 * t, h, t}},
      {{l.fieldMin.x - t * 0.5f, h * 0.5f, mid.y}, {t, h, size.y}},
      {{l.fieldMax.x + t * 0.5f, h * 0.5f, mid.y}, {t, h, size.y}},
  };
  auto green = Lit(palette::Edge);
  for (const Side& s : sides) {
    AddPart(field, "Hedge", Share(Shapes::RoundedBox(s.size, 0.25f)), green, {s.center}, false);
    // The blocker stands taller than the hedge so that nothing climbs over it.
    AddBlocker(field, "HedgeBlocker", s.center + Vec3(0, 2.0f, 0), s.size + Vec3(0, 4.0f, 0));
  }
}

// Sandy paths linking the starting pile, the machines and the goal, so the chain reads at once.
void AddPaths(engine::GameObject& field, const IdleFieldLayout& l) {
  auto sand = Lit(palette::GroundPath);
  auto strip = [&](Vec3 from, Vec3 to, float width) {
    const Vec3 mid = (from + to) * 0.5f;
    const Vec3 d = to - from;
    const float length = glm::length(Vec2(d.x, d.z));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    AddPart(field, "Path", Share(Shapes::Box(Vec3(width, 0.02f, length + width))), sand,
            {Vec3(mid.x, 0.01f, mid.z), Vec3(0, yaw, 0)}, false);
  };
  const Vec3 hub{0.0f, 0.0f, 5.0f};
  strip(l.playerStart, hub, 3.0f);
  strip(hub, l.oilJack + Vec3(0, 0, -6.0f), 3.0f);
  strip(hub, l.oilChanger + Vec3(-4.6f, 0, -2.6f), 3.0f);
  strip(hub, l.goalTank + Vec3(3.0f, 0, 0), 3.0f);
}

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

engine::PrefabRef IdleStageFieldPrefab(const IdleFieldLayout& layout) {
  return engine::Prefab::Make("StageField", [layout](engine::GameObject& field) {
    // Far wider than the field, so the camera never sees its edge.
    const Vec2 size = layout.fieldMax - layout.fieldMin + Vec2(160.0f);
    const Vec2 mid = (layout.fieldMax + layout.fieldMin) * 0.5f;
    AddPart(field, "Ground", Shapes::Plane(size.x, size.y), palette::Ground,
            {Vec3(mid.x, 0.0f, mid.y)}, false);
    AddPaths(field, layout);
    AddHedges(field, layout);
    engine::GameObject& pile = AddAnchor(field, "InitialWheatPackages", layout.startingPile);
    pile.AddComponent<InitialWheatPackages>();
  });
}

IdleFieldObjects BuildIdleField(engine::Scene& scene, IdleGameController& idle,
                                const IdleFieldLayout& layout) {
  IdleFieldObjects built;
  idle.stageFieldPrefabs = {IdleStageFieldPrefab(layout)};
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
