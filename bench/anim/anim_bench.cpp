// Cost of animating humanoid characters (controller, pose blending, bone writes) and of planning
// a walker's path across a field the size of the idle stage.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "animation/HumanoidController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGrid.h"

namespace {

// One frame of N walking, carrying characters; reports the cost per character.
void BM_HumanoidFrame(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Scene scene;
  scene.Emplace<engine::AnimatorSystem>();
  const auto controller = HumanoidController::Build();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& go = scene.CreateGameObject("Character");
    engine::HumanoidRig::Build(go);
    auto& a = go.AddComponent<engine::Animator>(controller);
    a.SetFloat("Speed", 2.0f);
    a.SetBool("Is Hand Carrying", true);
  }
  for (int i = 0; i < 30; ++i)
    scene.Step(1 / 30.0f);  // settled into walking with the arms forward
  for (auto _ : state)
    scene.Step(1 / 30.0f);
  state.counters["ns_per_character"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HumanoidFrame)->Arg(20)->Unit(benchmark::kMicrosecond);

// A path from one corner of a 20 x 30 m field to the other around a row of machines.
void BM_NavGridPath(benchmark::State& state) {
  engine::NavGrid grid({-10, -15}, {10, 15}, 0.25f);
  for (int i = 0; i < 4; ++i)
    grid.Block({-9.0f + 4.5f * float(i), -2.0f}, {-6.5f + 4.5f * float(i), 2.0f});
  grid.Block({-10.0f, 6.0f}, {6.0f, 7.0f});
  for (auto _ : state) {
    auto path = grid.FindPath({-9, -14}, {9, 14});
    benchmark::DoNotOptimize(path);
  }
}
BENCHMARK(BM_NavGridPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
