// CycleOffsetRandomizer: a random "Random Cycle Offset" on every entry of the state carrying it.
#include "effects/CycleOffsetRandomizer.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "animation/HumanoidController.h"
#include "engine/core/Scene.h"

namespace {

TEST(CycleOffsetRandomizer, SetsANewOffsetInZeroToOneOnEachEntry) {
  engine::Scene scene(7);
  scene.Emplace<engine::AnimatorSystem>();
  auto controller = HumanoidController::Build();
  // Attached to Walk alone, so passing through Idle must not draw a value.
  controller->AddStateBehaviour("Walk", std::make_shared<CycleOffsetRandomizer>());
  auto& a = scene.CreateGameObject("A").AddComponent<engine::Animator>(controller);
  EXPECT_EQ(CycleOffsetRandomizer::RandomCycleOffsetHash,
            engine::Animator::StringToHash("Random Cycle Offset"));
  std::vector<float> offsets;
  // Each round enters Walk once and leaves it again, with 10 * 0.05 = 0.5 s for either change of
  // state.
  for (int i = 0; i < 3; ++i) {
    a.SetFloat("Speed", 2.0f);  // into Walk
    for (int f = 0; f < 10; ++f)
      scene.Step(0.05f);
    offsets.push_back(a.GetFloat(CycleOffsetRandomizer::RandomCycleOffsetHash));
    a.SetFloat("Speed", 0.0f);  // back to Idle: the offset stays
    for (int f = 0; f < 10; ++f)
      scene.Step(0.05f);
    // Read by name here and by hash above: both must reach the same parameter, and leaving Walk
    // must not alter it.
    EXPECT_FLOAT_EQ(a.GetFloat("Random Cycle Offset"), offsets.back());
  }
  for (float o : offsets) {
    EXPECT_GE(o, 0.0f);
    EXPECT_LE(o, 1.0f);
  }
  // Neighbouring entries are compared, since an offset drawn once and reused would make them
  // equal.
  EXPECT_NE(offsets[0], offsets[1]);
  EXPECT_NE(offsets[1], offsets[2]);
}

}  // namespace
