// Frame overhead of the scene: per-behaviour cost of the Update pass, and a whole frame.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// The smallest useful frame behaviour: one add, so the call itself is what is measured.
class Tick : public engine::Behaviour {
 public:
  long ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void BuildObjects(engine::Scene& scene, int count) {
  scene.Load("bench", [count](engine::Scene& s) {
    for (int i = 0; i < count; ++i)
      s.CreateGameObject("Object").AddComponent<Tick>();
  });
  scene.Step(1 / 30.0f);  // Start runs here
}

// One frame with N objects each carrying one frame behaviour; reports ns per behaviour call.
void BM_FrameWithBehaviours(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Scene scene;
  const int count = static_cast<int>(state.range(0));
  BuildObjects(scene, count);
  scene.time().SetTimeScale(0);  // no fixed steps: Update, LateUpdate and the scheduler pass only
  for (auto _ : state)
    scene.Step(1 / 30.0f);
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with fixed steps running (two per frame at 30 fps).
void BM_FrameWithFixedSteps(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Scene scene;
  BuildObjects(scene, 1000);
  for (auto _ : state)
    scene.Step(1 / 30.0f);
}
BENCHMARK(BM_FrameWithFixedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
