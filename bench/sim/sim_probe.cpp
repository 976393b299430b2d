// sim_probe: instructions per simulated frame of the game scene, counted by callgrind inside
// engine::Scene::Step only (drawing and set-up are not counted).
//
//   sim_probe                      runs itself under callgrind for every row and prints the table
//   sim_probe idle N FRAMES        the busy idle field with N canisters on the ground
//   sim_probe flight GRADE FRAMES  a flight with the finger held, jetpack grade GRADE (1 ...)
//   sim_probe donut FRAMES         the idle field with the donut chain switched on
//   sim_probe stage N FRAMES       the idle field of stage N as a player starts it, standing still
//
// A row's figure is the difference of two runs with different frame counts over the difference
// of the counts, so the set-up and the warm-up frames cancel out.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/idle/IdleBenchScene.h"
#include "rungame/RunGamePlayerState.h"
#include "sales/DonutChain.h"
#include "tests/content/support/RunDriver.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;  // one frame at the game's rate

// The busy idle field: both machines working, the character feeding the changer, `canisters`
// lying on the ground.
int RunIdle(const std::filesystem::path& resources, int canisters, int frames) {
  bench_support::IdleBenchScene s(resources, canisters);
  for (int i = 0; i < frames; ++i) {
    s.scene.Step(kDt);
    if ((i + 1) % 150 == 0) s.Refill();
  }
  std::printf("idle: %d canisters, %d frames, %zu objects\n", canisters, frames,
              s.scene.objects().size());
  return 0;
}

// A flight: START, the take-off window, then the finger held; `frames` frames of the flight.
int RunFlight(int grade, int frames) {
  auto d = std::make_unique<testing_support::RunDriver>([grade](Store::PermanentStore& store) {
    store.player.jetpackGrade = grade - 1;
    store.stats.jumpCountTotal = 3;  // no first-flight pause at the tap window
    store.stats.jumpCompleteCountTotal = 3;
    store.highScoreByStage.at(0) = 60.0;  // the record wall stands on the field
  });
  d->TapStart();
  auto& runner = d->Runner();
  d->StepUntil([&] { return runner.CanTakeOff(); }, 10.0f);
  engine::Input::Of(d->scene()).PointerDown(d->ScreenMiddle());
  for (int i = 0; i < 10; ++i)
    d->scene().Step(kDt);  // off the ground
  for (int i = 0; i < frames; ++i)
    d->scene().Step(kDt);
  const bool flying = runner.PlayerState() == RunGame::RunGamePlayerState::Flying;
  std::printf("flight: grade %d, %d frames, %s, %.1f m\n", grade, frames,
              flying ? "still flying" : "NOT FLYING", runner.GetMaxFliedPosition().z);
  return flying ? 0 : 1;
}

// The idle field with the donut chain: its workers, yard, customers and fruit areas.
int RunDonut(int frames) {
  testing_support::SandboxDriver d;
  DonutChain::ActivateForDevelopment(d.scene);  // reloads the scene with the chain
  d.Frames(2);
  d.TapStartButton();
  d.Frames(90);  // workers at work, the first customers on their way
  for (int i = 0; i < frames; ++i)
    d.scene.Step(kDt);
  std::printf("donut: %d frames, %zu objects\n", frames, d.scene.objects().size());
  return 0;
}

// The idle field of stage `stage` (1 ...) once its start panel is closed, the character standing.
int RunStage(int stage, int frames) {
  testing_support::SandboxDriver d(
      [stage](Store::PermanentStore& store) { store.stageIndex = stage - 1; });
  d.Frames(90);
  for (int i = 0; i < frames; ++i)
    d.scene.Step(kDt);
  std::printf("stage: %d, %d frames, %zu objects\n", stage, frames, d.scene.objects().size());
  return 0;
}

// Instructions inside engine::Scene::Step for one run of this program with `args`.
std::optional<double> Count(const std::string& self, const std::string& args) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("sim_probe." + std::to_string(getpid()) + ".out");
  const std::string command =
      "valgrind --tool=callgrind --toggle-collect='engine::Scene::Step*' "
      "--callgrind-out-file=" +
      out.string() + " " + self + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  std::optional<double> total;
  if (status == 0) {
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
        total = std::atof(line.c_str() + line.find(':') + 1);
  }
  std::error_code ignored;
  std::filesystem::remove(out, ignored);
  return total;
}

// Instructions per frame: two runs of `scenario` with `few` and `many` frames, differenced.
std::optional<double> PerFrame(const std::string& self, const std::string& scenario, int few,
                               int many) {
  const auto a = Count(self, scenario + " " + std::to_string(few));
  const auto b = Count(self, scenario + " " + std::to_string(many));
  if (!a || !b) return std::nullopt;
  return (*b - *a) / double(many - few);
}

void Row(const char* figure, std::optional<double> value, const char* unit) {
  if (value)
    std::printf("| %-52s | %10.0f %s |\n", figure, *value, unit);
  else
    std::printf("| %-52s | %10s %s |\n", figure, "failed", unit);
  std::fflush(stdout);
}

int Table(const std::string& self) {
  std::printf("| figure (instructions in engine::Scene::Step)          |       value |\n");
  std::printf("|---|---|\n");
  const auto busiest = PerFrame(self, "idle 100", 50, 150);
  Row("busiest idle frame (100 canisters on the ground)", busiest, "/frame");
  Row("flight frame, grade 1", PerFrame(self, "flight 1", 10, 50), "/frame");
  Row("flight frame, grade 15", PerFrame(self, "flight 15", 10, 50), "/frame");
  const auto none = PerFrame(self, "idle 0", 50, 150);
  const auto many = PerFrame(self, "idle 400", 50, 150);
  Row("idle frame, 0 canisters on the ground", none, "/frame");
  Row("idle frame, 400 canisters on the ground", many, "/frame");
  std::optional<double> each;
  if (none && many) each = (*many - *none) / 400.0;
  Row("one canister lying on the ground", each, "/frame");
  Row("idle frame with the donut chain", PerFrame(self, "donut", 50, 150), "/frame");
  Row("idle frame of stage 1, standing", PerFrame(self, "stage 1", 50, 150), "/frame");
  Row("idle frame of stage 20, standing", PerFrame(self, "stage 20", 50, 150), "/frame");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto resources = bench_support::FindResources(argv[0]);
  if (!resources) {
    std::fprintf(stderr, "sim_probe: no resources folder found; set OILJET_SOURCE_DIR\n");
    return 2;
  }
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Table(std::filesystem::canonical("/proc/self/exe").string());
  if (args[0] == "idle" && args.size() == 3)
    return RunIdle(*resources, std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  if (args[0] == "flight" && args.size() == 3)
    return RunFlight(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  if (args[0] == "donut" && args.size() == 2) return RunDonut(std::atoi(args[1].c_str()));
  if (args[0] == "stage" && args.size() == 3)
    return RunStage(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  std::fprintf(
      stderr,
      "usage: sim_probe [idle N FRAMES | flight GRADE FRAMES | donut FRAMES | stage N FRAMES]\n");
  return 2;
}
