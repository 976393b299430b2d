// bench_autoplay: the bot plays the game headless from a fresh record, through the headless host
// exactly as `oiljet --headless --autoplay` does (fixed frame time, no GL, no pacing), and the
// program prints how fast: game seconds per wall second for stages 1-3, and the wall time of all
// twenty stages with Perfect taps.
//   bench_autoplay            both measurements
//   bench_autoplay N [SKILL]  N stages from a fresh record (SKILL: perfect, great or good)
// For instruction counts: valgrind --tool=callgrind ./bench_autoplay 1
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/MasterData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/GameContext.h"
#include "tools/bot/Bot.h"

namespace {

struct Result {
  double gameSeconds = 0.0;  // game time played
  double wallSeconds = 0.0;  // real time it took
  int cleared = 0;           // stages cleared
};

Result Play(const std::filesystem::path& resources, int stages, bot::Skill skill) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "oiljet-autoplay-XXXXXX").string();
  const std::filesystem::path directory = mkdtemp(pattern.data());
  Result result;
  {
    auto prefs = std::make_shared<engine::PreferenceStore>(directory);
    engine::Scene scene;
    InstallGameContext(scene, prefs);
    engine::Resources shipped(resources);
    MasterData::Load(shipped);
    scene.Emplace<engine::Resources>(shipped);
    scene.Emplace<engine::Screen>();
    content::InstallGameSystems(scene);
    scene.Load("", content::BuildGameScene);
    bot::BotOptions options;
    options.stages = stages;
    options.skill = skill;
    options.progressSeconds = 1e9;  // quiet
    bot::Bot& player = scene.Emplace<bot::Bot>(options);
    engine::platform::HostOptions host;
    host.quitRequested = [&player] { return player.Finished(); };
    const auto start = std::chrono::steady_clock::now();
    engine::platform::RunHeadless(scene, host);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const bot::StageRecord& s : player.Stages()) {
      result.gameSeconds += s.gameSeconds;
      result.cleared += s.cleared;
    }
    prefs->WaitForPendingWrites();
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return result;
}

void Print(const char* what, const Result& r) {
  std::printf("%-22s %2d cleared  %8.1f game s  %7.3f wall s  %7.0fx real time\n", what, r.cleared,
              r.gameSeconds, r.wallSeconds, r.gameSeconds / r.wallSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources;
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    resources = std::filesystem::path(source) / "resources";
  else if (auto found = engine::Resources::FindRoot(argv[0]))
    resources = *found;
  else {
    std::fprintf(stderr, "bench_autoplay: no resources folder found; set OILJET_SOURCE_DIR\n");
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  if (argc >= 2) {
    const int stages = std::atoi(argv[1]);
    const auto skill = bot::ParseSkill(argc >= 3 ? argv[2] : "perfect");
    if (stages < 1 || !skill) {
      std::fprintf(stderr, "usage: bench_autoplay [STAGES [perfect|great|good]]\n");
      return 2;
    }
    const std::string label =
        "stages 1-" + std::to_string(stages) + " (" + bot::SkillName(*skill) + ")";
    Print(label.c_str(), Play(resources, stages, *skill));
    return 0;
  }
  Print("stages 1-3", Play(resources, 3, bot::Skill::Perfect));
  Print("stages 1-20 (Perfect)", Play(resources, 20, bot::Skill::Perfect));
  return 0;
}
