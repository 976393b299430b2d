#include "tools/lookshots/IdleLookShots.h"

#include <cstdio>
#include <functional>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "player/Player.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/PlayerShop.h"
#include "stage/IdleGameController.h"
#include "tools/lookshots/LookShotPaths.h"
#include "tools/shotkit/ShotRecords.h"
#include "tools/shotkit/ShotSession.h"

namespace lookshots {

namespace {

using engine::Vec3;

// 15 and 16: the second stage one hand-over short of its goal, the backpack still holding oil:
// the character walks into the goal tank, the stage clears, the banner shows and the rest of the
// oil flies into the jetpack on display; then the walk to the gate with the jetpack on.
bool StageClear(const Out& out) {
  shotkit::Session s(out.Setup("clear", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = 1;
    const auto& row = MasterData::JetpackGrades()[0];
    store.goal.chargedCounts = {row.requiredOil01 - 2, row.requiredOil02 - 2};
    store.player.stock.wheat = 5;
    store.player.stock.flour = 5;
  }));
  s.StartIdle();
  IdleGameController& idle = *IdleGameController::Instance();
  const Vec3 goal = idle.goalOilReceiver->transform().position();
  s.WalkTo(
      goal, [&] { return idle.StageIsCleared(); }, 20.0f);
  s.Seconds(0.7f);
  bool ok = s.Shoot(out.dir / "15-stage-clear-jetpack-filling.png");
  // The jetpack flies onto the character's back once the oil is in.
  const engine::Transform& jetpack = idle.GetJetpack()->transform();
  s.Until([&] { return jetpack.IsChildOf(s.player->transform()); }, 5.0f);
  s.Seconds(0.65f);
  ok = s.Shoot(out.dir / "16-walk-with-the-jetpack-on.png") && ok;
  return ok;
}

// 17: the character behind the player shop's booth, under its awning, which fades.
bool UnderTheAwning(const Out& out) {
  shotkit::Session s(out.Setup("awning", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = 1;
  }));
  s.StartIdle();
  const Vec3 booth = s.scene.FindObjectOfType<PlayerShop>()->transform().position();
  s.WalkTo(booth + Vec3(3.5f, 0, 2.4f), 0.6f);
  s.WalkTo(booth + Vec3(0.3f, 0, 2.4f), 0.6f);
  s.Seconds(0.5f);
  return s.Shoot(out.dir / "17-under-the-awning.png");
}

// 19 and 20: the guide arrow on the second stage. With red oil in the backpack it points from the
// screen's top edge to the oil changer's intake, out of view; emptied at the changer and with
// the starting pile in view it points down at the pile.
bool GuideArrows(const Out& out) {
  shotkit::Session s(out.Setup("guide", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = 1;
    store.player.stock.wheat = 4;
  }));
  s.StartIdle();
  s.Seconds(0.5f);
  bool ok = s.Shoot(out.dir / "19-guide-arrow-at-the-edge.png");
  const Vec3 intake = s.scene.FindObjectOfType<FactorySourceReceiver>()->transform().position();
  s.WalkTo(
      intake, [&] { return s.player->backpackCount() == 0; }, 20.0f);
  const Vec3 pile = s.scene.FindObjectOfType<InitialWheatPackages>()->transform().position();
  s.WalkTo(pile + Vec3(4.0f, 0, 7.0f), 0.8f);
  s.Seconds(0.5f);
  ok = s.Shoot(out.dir / "20-guide-arrow-over-the-pile.png") && ok;
  return ok;
}

// 18: a busy later stage on a tall notched phone, the character up by the far hedge between the
// oil jack and the oil changer, where the camera stops at the field's edge.
bool TallBusyField(const Out& out) {
  shotkit::Frame tall;
  tall.width = 1080;
  tall.height = 2400;
  tall.safeArea = engine::Rect{0.0f, 60.0f, 1080.0f, 2400.0f - 90.0f - 60.0f};
  shotkit::Session s(out.Setup("tall-busy", shotkit::BusyField, tall));
  s.StartIdle();
  const Vec3 jack = s.scene.FindObjectOfType<OilJack>()->transform().position();
  const Vec3 changer = s.scene.FindObjectOfType<OilChanger>()->transform().position();
  s.WalkTo((jack + changer) * 0.5f + Vec3(0, 0, 4.0f), 1.0f);
  s.Seconds(0.8f);
  return s.Shoot(out.dir / "18-tall-busy-field.png");
}

}  // namespace

bool IdleLookShots(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  const Out out{dir, resources};
  bool ok = StageClear(out);
  ok = UnderTheAwning(out) && ok;
  ok = TallBusyField(out) && ok;
  ok = GuideArrows(out) && ok;
  return ok;
}

}  // namespace lookshots
