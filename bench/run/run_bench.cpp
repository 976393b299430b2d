// The run phase's frame cost: the game scene started in the run phase on stage 1 with a saved
// first flight behind it, the START button tapped, then timed frame by frame while the character
// runs and while it flies with the finger held (record wall, distance marks and scenery in view).
// The draw list of a flying frame gives the run field's draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/render/Renderer.h"
#include "tests/content/support/RunDriver.h"

namespace {

using RunGame::RunGamePlayerState;
using testing_support::RunDriver;

// A saved record with flights behind it (no pause at the tap window) and a high score that puts
// the record wall on the field.
void Flown(Store::PermanentStore& store) {
  store.stats.jumpCountTotal = 3;
  store.stats.jumpCompleteCountTotal = 3;
  store.highScoreByStage.at(0) = 60.0;
}

// Times the frames while the runner is in a state (or until maxFrames), per frame.
void TimeFramesWhile(benchmark::State& state, RunGamePlayerState phase, bool holdFinger) {
  int frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto driver = std::make_unique<RunDriver>(Flown);
    RunDriver& d = *driver;
    d.TapStart();
    auto& runner = d.Runner();
    engine::Input& input = engine::Input::Of(d.scene());
    if (phase == RunGamePlayerState::Flying) {
      d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f);
      input.PointerDown(d.ScreenMiddle());
      d.StepUntil([&] { return runner.PlayerState() == RunGamePlayerState::Flying; }, 2.0f);
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    while (runner.PlayerState() == phase || (phase == RunGamePlayerState::Running &&
                                             runner.PlayerState() == RunGamePlayerState::Idling)) {
      d.Frames(1);
      ++frames;
      if (frames > 100000) break;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (holdFinger) input.PointerUp(d.ScreenMiddle());
    if (phase == RunGamePlayerState::Flying) {
      state.PauseTiming();
      auto& renderer = *d.scene().Get<engine::render::Renderer>();
      renderer.BuildDrawList(540, 960);
      state.counters["drawCalls"] = renderer.stats().drawCalls;
      state.counters["objects"] = double(d.scene().FindObjectsOfType<engine::Transform>().size());
      state.ResumeTiming();
    }
  }
  state.counters["us_per_frame"] = frames ? seconds * 1e6 / frames : 0.0;
  state.counters["frames"] = frames;
}

void BM_RunFrameRunning(benchmark::State& state) {
  TimeFramesWhile(state, RunGamePlayerState::Running, false);
}
void BM_RunFrameFlying(benchmark::State& state) {
  TimeFramesWhile(state, RunGamePlayerState::Flying, true);
}
BENCHMARK(BM_RunFrameRunning)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunFrameFlying)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
