// lookshots OUTPUT_DIR [--resources DIR]: the look-and-feel pass's pictures in one command. Plays
// the game scene headless through the pointer, as a player would, and writes 540 × 960 pictures
// of the start panel, the tutorial, a busy idle field, the jetpack shop, the walk through the
// gate, the run, the flight, the landing and the result; then the start screens on a notched
// 540 × 960 screen (safe area cut 90 px at the top and 60 px at the bottom) and on a tall
// 1080 × 2400 one. The run adds its start panel and the goal line passed on the way down, and
// its hints (RunHintShots: the first flight, the timing ring, "Too early!", HOLD, the advice, the
// BEST wall). Each scene keeps its record in its own folder under OUTPUT_DIR/data.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "player/Player.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "rungame/GoalArea.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "rungame/RunGamePlayerModel.h"
#include "shop/JetpackShop.h"
#include "stage/GoalGate.h"
#include "stage/IdleGameController.h"
#include "stage/PathToRunGame.h"
#include "tools/lookshots/IdleLookShots.h"
#include "tools/lookshots/LookShotPaths.h"
#include "tools/lookshots/RunHintShots.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotRecords.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using lookshots::Out;
using lookshots::PastTheFirstRun;

// 01 and 02: a fresh game at its start panel, then the tutorial's arrow at the oil changer's
// output with the character standing at its intake (the intake balloon is expanded).
bool StartAndTutorial(const Out& out) {
  shotkit::Session s(out.Setup("fresh"));
  bool ok = true;
  s.Seconds(1.5f);
  ok = s.Shoot(out.dir / "01-start-panel.png") && ok;
  auto& store = Store::PermanentStore::Instance();
  s.StartIdle();
  const Vec3 pile = s.scene.FindObjectOfType<InitialWheatPackages>()->transform().position();
  s.WalkTo(pile + Vec3(1.95f, 0, 0), [&] { return store.stats.getOil01CountTotal > 0; });
  s.Until([&] { return s.StickFree(); }, 6.0f);
  s.WalkTo(pile + Vec3(1.95f, 0, 0), [&] { return s.player->backpackCount() >= 6; });
  const Vec3 intake = s.scene.FindObjectOfType<FactorySourceReceiver>()->transform().position();
  s.WalkTo(intake, [&] { return store.stats.putToOilChangerCountTotal > 0; });
  s.Until([&] { return store.oilChanger.stock.distributions > 0 && s.StickFree(); }, 15.0f);
  s.Seconds(1.0f);
  ok = s.Shoot(out.dir / "02-tutorial.png") && ok;
  return ok;
}

// 03: a later stage with graded machines, full piles, a loaded backpack and money to spend; the
// character between the oil jack and the oil changer, where every balloon shows at once.
bool BusyField(const Out& out) {
  shotkit::Session s(out.Setup("busy", [](Store::PermanentStore& store) {
    shotkit::BusyField(store);
    store.player.speedGrade = 2;
  }));
  s.StartIdle();
  const Vec3 jack = s.scene.FindObjectOfType<OilJack>()->transform().position();
  const Vec3 changer = s.scene.FindObjectOfType<OilChanger>()->transform().position();
  s.WalkTo((jack + changer) * 0.5f - Vec3(0, 0, 6.0f), 1.0f);
  s.Seconds(0.5f);
  return s.Shoot(out.dir / "03-busy-idle-field.png");
}

// 04: the jetpack shop's view and panel, the character on its pad with money for a grade.
bool JetpackShopPanel(const Out& out) {
  shotkit::Session s(out.Setup("shop", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = 1;
    store.money = 1000;
  }));
  s.StartIdle();
  auto* shop = s.scene.FindObjectOfType<JetpackShop>();
  s.WalkTo(shop->transform().position(), [&] { return shop->IsActive(); });
  s.Seconds(1.2f);
  return s.Shoot(out.dir / "04-jetpack-shop.png");
}

// 05: the stage cleared on a goal the record already meets: the jetpack on, the walk through the
// opened gate.
bool WalkThroughTheGate(const Out& out) {
  shotkit::Session s(out.Setup("gate", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = 1;
    store.goal.chargedCounts = {99, 99};
  }));
  IdleGameController& idle = *IdleGameController::Instance();
  s.Tap(*idle.gameStartPanel->startButton);
  const Vec3 gate = idle.pathToRunGame->goalGate->transform().position();
  s.Until([&] { return s.GroundDistanceTo(gate) < 1.5f; }, 10.0f);
  return s.Shoot(out.dir / "05-walk-through-the-gate.png");
}

// 06 to 10: the run phase played as a player would: the start panel, START, a Perfect tap, the
// finger held through the flight (the judgement pop-up as the character rises, then the goal line
// passed on the way down), the landing, the result.
bool RunPhase(const Out& out) {
  shotkit::Session s(out.Setup("run", [](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.nextGamePhase = GamePhase::Run;
  }));
  auto* run = RunGame::RunGameController::Instance();
  if (!run) return false;
  s.Seconds(0.5f);
  bool ok = s.Shoot(out.dir / "06-run-start.png");
  s.Tap(*run->gameStartPanel->startButton);
  s.Seconds(1.0f);
  ok = s.Shoot(out.dir / "07-run.png") && ok;
  RunGame::RunGamePlayerController& runner = *run->playerController;
  s.Until([&] { return runner.CanTakeOff(); }, 20.0f);
  engine::Input& input = engine::Input::Of(s.scene);
  const Vec2 middle{270.0f, 480.0f};
  input.PointerDown(middle);
  s.Seconds(0.8f);
  ok = s.Shoot(out.dir / "08-flight.png") && ok;
  const engine::Transform& model = runner.playerModel->transform();
  const float goalZ = s.scene.FindObjectOfType<RunGame::GoalArea>()->transform().position().z;
  s.Until([&] { return model.position().z > goalZ + 8.0f; }, 30.0f);
  ok = s.Shoot(out.dir / "09-over-the-goal-line.png") && ok;
  s.Until([&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Landed; }, 30.0f);
  input.PointerUp(middle);
  s.Seconds(0.5f);
  ok = s.Shoot(out.dir / "10-landing.png") && ok;
  s.Until([&] { return run->gameClearPanel->gameObject().activeSelf(); }, 10.0f);
  s.Seconds(0.7f);
  ok = s.Shoot(out.dir / "11-result.png") && ok;
  return ok;
}

// 12 to 14: the start panel of the second stage (its goal balloon shows) on a notched screen,
// then the stage with the hint card to grow the jetpack, and the first stage's start panel on a
// tall screen.
bool OtherScreens(const Out& out) {
  bool ok = true;
  {
    shotkit::Frame notched;
    notched.safeArea = engine::Rect{0.0f, 60.0f, 540.0f, 960.0f - 90.0f - 60.0f};
    shotkit::Session s(out.Setup(
        "notched",
        [](Store::PermanentStore& store) {
          PastTheFirstRun(store);
          store.stageIndex = 1;
          store.money = 1000;  // a jetpack grade can be bought: the hint card shows after START
        },
        notched));
    s.Seconds(1.5f);
    ok = s.Shoot(out.dir / "12-start-notched.png") && ok;
    s.StartIdle();
    s.Seconds(1.5f);  // the camera is back from the jetpack shop
    ok = s.Shoot(out.dir / "13-stage-2-notched.png") && ok;
  }
  {
    shotkit::Frame tall;
    tall.width = 1080;
    tall.height = 2400;
    shotkit::Session s(out.Setup("tall", nullptr, tall));
    s.Seconds(1.5f);
    ok = s.Shoot(out.dir / "14-start-1080x2400.png") && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = shotkit::ParseShotArgs("lookshots", argc, argv);
  if (!args) return 2;
  Out out;
  out.dir = args->outputDir;
  out.resources = args->resources;
  std::filesystem::create_directories(out.dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  bool ok = StartAndTutorial(out);
  ok = BusyField(out) && ok;
  ok = JetpackShopPanel(out) && ok;
  ok = WalkThroughTheGate(out) && ok;
  ok = RunPhase(out) && ok;
  ok = OtherScreens(out) && ok;
  ok = lookshots::IdleLookShots(out.dir, out.resources) && ok;
  ok = lookshots::RunHintShots(out.dir, out.resources) && ok;
  return ok ? 0 : 1;
}
