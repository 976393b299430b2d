#include "content/idle/IdleFieldBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/GoalTankBuilder.h"
#include "content/idle/ItemPrefabs.h"
#include "content/idle/OilJackBuilder.h"
#include "content/idle/TrashBinBuilder.h"
#include "content/ui/JetpackShopPanelBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/Jetpack.h"
#include "production/JetpackShop.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"
#include "ui/JetpackShopPanel.h"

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

  built.jetpackShop = BuildJetpackShop(facilities, layout.jetpackDisplay, layout.jetpackShop);
  built.jetpack = built.jetpackShop.jetpack;

  engine::GameObject& confetti =
      AddAnchor(facilities, "ClearStageEffect", layout.goalTank + Vec3(0, 2.0f, 0));
  AddConfetti(confetti);
  confetti.SetActive(false);

  built.player = BuildPlayer(facilities, layout.playerStart);
  built.cameraRig = BuildCameraRig(
      scene, built.player.root->transform(),
      {layout.fieldMin, layout.fieldMax, layout.hedgeThickness, built.jetpackShop.viewPoint},
      layout.cameras);
  built.camera = built.cameraRig.idleMainCamera;

  idle.player = built.player.player;
  idle.playerMove = built.player.move;
  idle.oilJack = built.oilJack;
  idle.oilChanger = built.oilChanger.changer;
  idle.goalOilReceiver = built.goal;
  idle.salesGoalBalloon = built.goal->salesGoalBalloon;
  idle.jetpack = built.jetpack;
  idle.clearStageEffect = &confetti;
  idle.idleMainCamera = built.camera;
  idle.jetpackShopCamera = built.cameraRig.jetpackShopCamera;
  idle.jetpackShop = built.jetpackShop.shop;
  idle.jetpackShopPanel = &BuildJetpackShopPanel(scene);
  return built;
}

}  // namespace content
