// idle_frames: runs a fixed number of idle frames of the benchmark field (100 canisters on the
// ground, 30 in the backpack, both machines working) without rendering, for counting
// instructions: valgrind --tool=callgrind ./idle_frames 300. With --screenshot FILE.png [SECONDS]
// it instead runs the plain sandbox headless through the host and writes what a player sees at
// that game time (3 s unless given); --busy-screenshot FILE.png pictures the measured field.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/idle/IdleBenchScene.h"
#include "content/game/GameScene.h"
#include "engine/platform/HeadlessHost.h"
#include "game/GameContext.h"

namespace {

int Screenshot(const std::filesystem::path& resources, const std::string& path, double at) {
  std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-shot-XXXXXX").string();
  const std::filesystem::path directory = mkdtemp(pattern.data());
  int code = 0;
  {
    auto prefs = std::make_shared<engine::PreferenceStore>(directory);
    engine::Scene scene;
    InstallGameContext(scene, prefs);
    scene.Emplace<engine::Resources>(resources);
    scene.Emplace<engine::Screen>();
    content::InstallGameSystems(scene);
    scene.Load("game", content::BuildGameScene);
    engine::platform::HostOptions host;
    host.screenshotPath = path;
    host.screenshotAt = at;
    host.runUntilGameTime = at + 0.1;
    code = engine::platform::RunHeadless(scene, host);
    prefs->WaitForPendingWrites();
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const auto resources = bench_support::FindResources(argv[0]);
  if (!resources) {
    std::fprintf(stderr, "idle_frames: no resources folder found; set OILJET_SOURCE_DIR\n");
    return 2;
  }
  if (argc >= 3 && std::string(argv[1]) == "--busy-screenshot") {
    // The measured field itself, three seconds on.
    bench_support::IdleBenchScene s(*resources);
    engine::platform::HostOptions host;
    host.screenshotPath = argv[2];
    host.screenshotAt = s.scene.time().time() + 3.0;
    host.runUntilGameTime = host.screenshotAt + 0.1;
    return engine::platform::RunHeadless(s.scene, host);
  }
  if (argc >= 3 && std::string(argv[1]) == "--screenshot")
    return Screenshot(*resources, argv[2], argc >= 4 ? std::atof(argv[3]) : 3.0);
  const int frames = argc >= 2 ? std::atoi(argv[1]) : 300;
  bench_support::IdleBenchScene s(*resources);
  int jackBusy = 0;     // frames with a canister in the pump
  int changerBusy = 0;  // frames with a canister in the changer
  for (int i = 0; i < frames; ++i) {
    s.scene.Step(bench_support::IdleBenchScene::kDt);
    if ((i + 1) % 150 == 0) s.Refill();
    jackBusy += s.jack->State()->stock.processing > 0;
    changerBusy += s.changer->State()->stock.processing > 0;
  }
  std::printf(
      "idle_frames: %d frames, %d in the backpack, %zu objects; the jack worked in %d frames, "
      "the changer in %d\n",
      frames, s.player->backpackCount(), s.scene.objects().size(), jackBusy, changerBusy);
  return 0;
}
