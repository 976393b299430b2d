// stageshots OUTPUT_DIR [--resources DIR]: plays the game scene's run phase headless through the
// pointer, as a player would — from a record saved with the run next, START, a Perfect tap, the
// finger held — and writes 540 × 960 pictures of the run, the flight and the result.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContext.h"
#include "game/Helper.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 30.0f;

// Saves the scene's current picture; false when nothing could be captured or the PNG could not be
// written.
bool Shoot(engine::Scene& scene, const std::filesystem::path& file) {
  const auto pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
  if (pixels.empty()) {
    std::fprintf(stderr, "stageshots: no headless GL (EGL) on this machine\n");
    return false;
  }
  return engine::platform::WritePng(file.string(), kWidth, kHeight, pixels);
}

// Advances the scene by fixed steps, so 30 frames are one second of game time however long they
// take to compute.
void Frames(engine::Scene& scene, int n) {
  for (int i = 0; i < n; ++i)
    scene.Step(kFrame);
}

}  // namespace

// Runs one scripted play-through from start to result. Returns 2 for bad usage or a missing
// resources folder, 1 when the run controller is absent or a picture fails, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stageshots OUTPUT_DIR [--resources DIR] [--stage N]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::path root;
  int stageIndex = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--resources") root = argv[i + 1];
    // The option counts stages from 1 and the store from 0, so "--stage 3" becomes index 2.
    if (std::string(argv[i]) == "--stage") stageIndex = std::stoi(argv[i + 1]) - 1;
  }
  if (root.empty()) {
    auto found = engine::Resources::FindRoot(argv[0]);
    if (!found) {
      std::fprintf(stderr, "stageshots: no resources folder found; pass --resources DIR\n");
      return 2;
    }
    root = *found;
  }
  // Creating the data folder also creates the output folder above it, which the pictures need.
  std::filesystem::create_directories(dir / "data");
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  auto prefs = std::make_shared<engine::PreferenceStore>(dir / "data", nullptr,
                                                         engine::PrefsWriteMode::Synchronous);
  engine::Scene scene;
  InstallGameContext(scene, prefs);
  scene.Emplace<engine::Resources>(engine::Resources(root));
  scene.Emplace<engine::Screen>().SetSize(kWidth, kHeight);
  content::InstallGameSystems(scene);
  scene.Load("game", content::BuildGameScene);
  // The record is edited and saved after the first load, and the reload then builds the scene
  // again with the run as the next phase. The controller is looked up only after that.
  auto& store = Store::PermanentStore::Instance();
  store.stageIndex = stageIndex;
  store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;  // no first-flight pause
  store.nextGamePhase = GamePhase::Run;
  store.Save(false);
  Helper::Reload(scene);
  Frames(scene, 2);

  auto* run = RunGame::RunGameController::Instance();
  if (!run) return 1;
  engine::Input& input = engine::Input::Of(scene);
  bool ok = Shoot(scene, dir / "run-start.png");
  const engine::Rect r = run->gameStartPanel->startButton->screenRect();
  const engine::Vec2 start{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // One step passes between press and release, so the scene runs a frame with the pointer down on
  // the button.
  input.PointerDown(start);
  Frames(scene, 1);
  input.PointerUp(start);
  Frames(scene, 30);
  // Shoot stands left of && so that an earlier failure does not skip the later pictures; ok still
  // remembers it.
  ok = Shoot(scene, dir / "run.png") && ok;
  RunGame::RunGamePlayerController& runner = *run->playerController;
  // Waits at most 600 frames, 20 seconds of game time, and then goes on either way, so the script
  // cannot hang here.
  for (int i = 0; i < 600 && !runner.CanTakeOff(); ++i)
    Frames(scene, 1);
  const engine::Vec2 middle{kWidth * 0.5f, kHeight * 0.5f};
  // This press is held through the next two pictures, taken 1 s and 2.5 s after it, and is let go
  // only once the wait for landing ends.
  input.PointerDown(middle);
  Frames(scene, 30);
  ok = Shoot(scene, dir / "takeoff.png") && ok;
  Frames(scene, 45);
  ok = Shoot(scene, dir / "flight.png") && ok;
  // The cap is 900 frames, 30 seconds of game time.
  for (int i = 0; i < 900 && runner.PlayerState() != RunGame::RunGamePlayerState::Landed; ++i)
    Frames(scene, 1);
  input.PointerUp(middle);
  Frames(scene, 15);
  ok = Shoot(scene, dir / "landed.png") && ok;
  // Polls for the clear panel for up to 10 seconds; the 20 frames after it give the panel two
  // thirds of a second on screen before the picture.
  for (int i = 0; i < 300 && !run->gameClearPanel->gameObject().activeSelf(); ++i)
    Frames(scene, 1);
  Frames(scene, 20);
  ok = Shoot(scene, dir / "result.png") && ok;
  return ok ? 0 : 1;
}
