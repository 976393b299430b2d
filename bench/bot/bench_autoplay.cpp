// bench_autoplay: the bot plays the game headless from a fresh record, through the headless host
// exactly as `oiljet --headless --autoplay` does (fixed frame time, no GL, no pacing), and the
// program prints how fast: game seconds per wall second for stages 1-3, and the wall time of all
// twenty stages with Perfect taps — for the stages as the report times them (from each stage's
// first frame), and with the first build of the scene included.
//   bench_autoplay            both measurements, each repeated (a shared machine is noisy): the
//                             best and the median of 5 plays of stages 1-3 and of 3 of all twenty
//   bench_autoplay N [SKILL]  one play of N stages from a fresh record (perfect, great or good)
// For instruction counts: valgrind --tool=callgrind ./bench_autoplay 1
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Product.h"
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
  double playSeconds = 0.0;  // real time of the stages, as the report counts it
  double wallSeconds = 0.0;  // real time from the scene's first build to the last frame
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
    const auto start = std::chrono::steady_clock::now();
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
    engine::platform::RunHeadless(scene, host);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const bot::StageRecord& s : player.Stages()) {
      result.gameSeconds += s.gameSeconds;
      result.playSeconds += s.wallSeconds;
      result.cleared += s.cleared;
    }
    prefs->WaitForPendingWrites();
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return result;
}

void Print(const char* what, const Result& r) {
  std::printf(
      "%-22s %2d cleared  %7.1f game s  play %6.3f wall s = %5.0fx real time  "
      "(with the first scene build %6.3f s = %5.0fx)\n",
      what, r.cleared, r.gameSeconds, r.playSeconds, r.gameSeconds / r.playSeconds, r.wallSeconds,
      r.gameSeconds / r.wallSeconds);
}

// Plays `times` times; prints the best and the median by play time.
void Repeat(const char* what, const std::filesystem::path& resources, int stages, int times) {
  std::vector<Result> results;
  for (int i = 0; i < times; ++i)
    results.push_back(Play(resources, stages, bot::Skill::Perfect));
  std::sort(results.begin(), results.end(),
            [](const Result& a, const Result& b) { return a.playSeconds < b.playSeconds; });
  Print((std::string(what) + ", best").c_str(), results.front());
  Print((std::string(what) + ", median").c_str(), results[results.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources;
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    resources = std::filesystem::path(source) / "resources";
  else if (auto found = engine::Resources::FindRoot(argv[0], app::product::kResourcesVariable))
    resources = *found;
  else {
    std::fprintf(stderr, "bench_autoplay: no resources folder found; set OILJET_SOURCE_DIR\n");
    return 2;
  }
  // The empty ad ids warn every minute of game time; the figures are all this prints.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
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
  Repeat("stages 1-3", resources, 3, 5);
  Repeat("stages 1-20", resources, 20, 3);
  return 0;
}
