// stageshots OUTPUT_DIR [--resources DIR] [--stage N]: plays the game scene's run phase headless
// through the pointer, as a player would — from a record saved with the run next, START, a Perfect
// tap, the finger held — and writes 540 × 960 pictures of the run, the flight and the result.
#include <filesystem>
#include <string>

#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"

// Drives one session from START to the result panel by alternating pointer events with counted
// frames, taking a picture at each stage. Waits on the game's state are capped in frames, so a
// state that never comes delays the remaining pictures but does not hang the tool. Returns 2 for
// bad arguments, 1 when the run controller is absent or a picture failed, else 0.
int main(int argc, char** argv) {
  const auto args = shotkit::ParseShotArgs("stageshots", argc, argv, " [--stage N]");
  if (!args) return 2;
  const std::filesystem::path dir = args->outputDir;
  int stageIndex = 0;
  // Options come in flag and value pairs after the output folder, hence the step of two; "--stage
  // 2" gives index 1.
  for (int i = 2; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--stage") stageIndex = std::stoi(argv[i + 1]) - 1;
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  shotkit::Session s({.tool = "stageshots",
                      .data = dir / "data",
                      .resources = args->resources,
                      .saved = [stageIndex](Store::PermanentStore& store) {
                        store.stageIndex = stageIndex;
                        // no first-flight pause
                        store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
                        store.nextGamePhase = GamePhase::Run;
                      }});

  auto* run = RunGame::RunGameController::Instance();
  if (!run) return 1;
  engine::Input& input = engine::Input::Of(s.scene);
  bool ok = s.Shoot(dir / "run-start.png");
  const engine::Rect r = run->gameStartPanel->startButton->screenRect();
  const engine::Vec2 start{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  input.PointerDown(start);
  // The press and the release fall on different frames, so the scene steps once with the button
  // held.
  s.Frames(1);
  input.PointerUp(start);
  s.Frames(30);
  // Shoot stands before && so that an earlier failure does not skip this picture.
  ok = s.Shoot(dir / "run.png") && ok;
  RunGame::RunGamePlayerController& runner = *run->playerController;
  for (int i = 0; i < 600 && !runner.CanTakeOff(); ++i)
    s.Frames(1);
  const engine::Vec2 middle{s.frame().width * 0.5f, s.frame().height * 0.5f};
  // This press is held through take-off and flight, and let go only after the landing wait ends.
  input.PointerDown(middle);
  s.Frames(30);
  ok = s.Shoot(dir / "takeoff.png") && ok;
  // The flight picture comes 75 frames after the press, 30 + 45.
  s.Frames(45);
  ok = s.Shoot(dir / "flight.png") && ok;
  for (int i = 0; i < 900 && runner.PlayerState() != RunGame::RunGamePlayerState::Landed; ++i)
    s.Frames(1);
  input.PointerUp(middle);
  s.Frames(15);
  ok = s.Shoot(dir / "landed.png") && ok;
  for (int i = 0; i < 300 && !run->gameClearPanel->gameObject().activeSelf(); ++i)
    s.Frames(1);
  s.Frames(20);
  ok = s.Shoot(dir / "result.png") && ok;
  return ok ? 0 : 1;
}
