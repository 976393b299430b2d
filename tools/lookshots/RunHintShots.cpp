#include "tools/lookshots/RunHintShots.h"

#include <cstdio>
#include <functional>

#include "data/GamePhase.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "tools/lookshots/LookShotPaths.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"

namespace lookshots {

namespace {

using RunGame::RunGamePlayerState;

// A game scene started in the run phase on a record changed by saved.
shotkit::SessionSetup RunSetup(const std::filesystem::path& dir,
                               const std::filesystem::path& resources, const char* name,
                               std::function<void(Store::PermanentStore&)> saved) {
  return Out{dir, resources}.Setup(name, [saved](Store::PermanentStore& store) {
    if (saved) saved(store);
    store.nextGamePhase = GamePhase::Run;
  });
}

constexpr auto Flown = PastTheFirstRun;

constexpr engine::Vec2 kMiddle{270.0f, 480.0f};

// run-01 to run-03: a new player's first flight, paused at the card, then pressed and held: the
// jet fires from the take-off; and, pressed and let go, the failed card's advice.
bool FirstFlight(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  bool ok = true;
  {
    shotkit::Session s(RunSetup(dir, resources, "first-flight", nullptr));
    auto* run = RunGame::RunGameController::Instance();
    if (!run) return false;
    s.Tap(*run->gameStartPanel->startButton);
    RunGame::RunGamePlayerController& runner = *run->playerController;
    s.Until([&] { return runner.CanTakeOff(); }, 10.0f);
    s.Frames(3);
    ok = s.Shoot(dir / "run-01-first-flight-card.png") && ok;
    engine::Input& input = engine::Input::Of(s.scene);
    input.PointerDown(kMiddle);
    s.Until([&] { return runner.PlayerState() == RunGamePlayerState::Flying; }, 2.0f);
    s.Seconds(0.35f);
    ok = s.Shoot(dir / "run-02-first-flight-held.png") && ok;
    input.PointerUp(kMiddle);
  }
  {
    shotkit::Session s(RunSetup(dir, resources, "first-flight-let-go", nullptr));
    auto* run = RunGame::RunGameController::Instance();
    if (!run) return false;
    s.Tap(*run->gameStartPanel->startButton);
    RunGame::RunGamePlayerController& runner = *run->playerController;
    s.Until([&] { return runner.CanTakeOff(); }, 10.0f);
    s.Tap(kMiddle);
    s.Until([&] { return run->gameClearPanel->gameObject().activeSelf(); }, 20.0f);
    s.Seconds(0.7f);
    ok = s.Shoot(dir / "run-03-hold-advice.png") && ok;
  }
  return ok;
}

// run-04 to run-07: a later flight: the ring closing in 0.6 s before the hop lands, "Too early!"
// after a press 0.3 s before the window, the ring lit in the Perfect window, and the HOLD prompt
// once a tapped take-off flies with the finger up.
bool Timing(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  shotkit::Session s(RunSetup(dir, resources, "timing", Flown));
  auto* run = RunGame::RunGameController::Instance();
  if (!run) return false;
  s.Tap(*run->gameStartPanel->startButton);
  RunGame::RunGamePlayerController& runner = *run->playerController;
  bool ok = true;
  s.Until([&] { return runner.HopSeconds() >= runner.HopLength() - 0.6f; }, 10.0f);
  ok = s.Shoot(dir / "run-04-timing-ring.png") && ok;
  s.Until([&] { return runner.HopSeconds() >= runner.HopLength() - 0.4f; }, 1.0f);
  s.Tap(kMiddle);
  ok = s.Shoot(dir / "run-05-too-early.png") && ok;
  s.Until([&] { return runner.CanTakeOff(); }, 1.0f);
  s.Frames(1);
  ok = s.Shoot(dir / "run-06-timing-ring-perfect.png") && ok;
  s.Tap(kMiddle);
  s.Until([&] { return runner.PlayerState() == RunGamePlayerState::Flying; }, 2.0f);
  s.Seconds(0.4f);
  ok = s.Shoot(dir / "run-07-hold-prompt.png") && ok;
  return ok;
}

// run-08: a flight held through on stage 1 towards an old record of 112 m: the BEST wall beside
// the lane as the character comes down past the goal line.
bool RecordWall(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  shotkit::Session s(RunSetup(dir, resources, "record", [](Store::PermanentStore& store) {
    Flown(store);
    store.highScoreByStage[0] = 112.0;
  }));
  auto* run = RunGame::RunGameController::Instance();
  if (!run) return false;
  s.Tap(*run->gameStartPanel->startButton);
  RunGame::RunGamePlayerController& runner = *run->playerController;
  s.Until([&] { return runner.CanTakeOff(); }, 10.0f);
  engine::Input& input = engine::Input::Of(s.scene);
  input.PointerDown(kMiddle);
  s.Until([&] { return runner.GetMaxFliedDistance() > 80.0; }, 20.0f);
  const bool ok = s.Shoot(dir / "run-08-best-wall.png");
  input.PointerUp(kMiddle);
  return ok;
}

}  // namespace

bool RunHintShots(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  bool ok = FirstFlight(dir, resources);
  ok = Timing(dir, resources) && ok;
  ok = RecordWall(dir, resources) && ok;
  return ok;
}

}  // namespace lookshots
