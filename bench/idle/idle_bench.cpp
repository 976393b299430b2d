// Simulation cost of one idle frame: the sandbox field with 100 canisters on the ground, 30 in
// the backpack, the character feeding the oil changer and both machines working; no rendering.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/idle/IdleBenchScene.h"

namespace {

const char* g_argv0 = "";  // for finding the resources beside the program

void BM_IdleFrame(benchmark::State& state) {
  auto resources = bench_support::FindResources(g_argv0);
  if (!resources) {
    state.SkipWithError("no resources folder found; set OILJET_SOURCE_DIR");
    return;
  }
  bench_support::IdleBenchScene s(*resources);
  int sinceRefill = 0;
  for (auto _ : state) {
    s.scene.Step(bench_support::IdleBenchScene::kDt);
    if (++sinceRefill == 150) {  // every 5 s of game time
      state.PauseTiming();
      s.Refill();
      sinceRefill = 0;
      state.ResumeTiming();
    }
  }
  state.counters["backpack"] = s.player->backpackCount();
  state.counters["objects"] = static_cast<double>(s.scene.objects().size());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  g_argv0 = argv[0];
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
