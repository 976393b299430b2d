// Cost of advancing running tweens: N objects each moved by an endless move tween; reports the
// time per tween per frame of the manager's frame step, and of whole scene frames.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"

namespace {

using namespace engine;

// N objects, each with an endless back-and-forth move, spread over random phases by a first step.
void StartMoves(Scene& scene, int count, bool sequences) {
  for (int i = 0; i < count; ++i) {
    Transform& t = scene.CreateGameObject("Mover").transform();
    const Vec3 end{static_cast<float>(i % 17), 1.0f, static_cast<float>(i % 5)};
    tween::Tween move = tween::DOMove(t, end, 1.0f + 0.001f * static_cast<float>(i % 100));
    if (sequences) {
      tween::Sequence s = tween::MakeSequence(scene);
      s.Append(move).AppendInterval(0.1f).SetLoops(-1, tween::LoopType::Yoyo);
    } else {
      move.SetLoops(-1, tween::LoopType::Yoyo);
    }
  }
  scene.Step(1 / 30.0f);
}

// The manager's step alone: reports ns per running tween.
void BM_TweenManagerUpdate(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Scene scene;
  auto& manager = scene.Emplace<tween::TweenManager>();
  manager.SetCapacity(static_cast<int>(state.range(0)), 0);
  const int count = static_cast<int>(state.range(0));
  StartMoves(scene, count, state.range(1) != 0);
  for (auto _ : state)
    manager.Update(1 / 30.0f, 1 / 30.0f);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenManagerUpdate)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->ArgNames({"tweens", "in_sequences"})
    ->Unit(benchmark::kMicrosecond);

// Whole frames of a scene whose only work is the running tweens.
void BM_SceneFrameWithTweens(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Scene scene;
  scene.Emplace<tween::TweenManager>();
  const int count = static_cast<int>(state.range(0));
  StartMoves(scene, count, false);
  for (auto _ : state)
    scene.Step(1 / 30.0f);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFrameWithTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
