#include "game/FpsCounter.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

TEST(FpsCounterTest, AveragesOverTheWindowOrTheTimeSinceStart) {
  engine::Scene scene;
  auto& counter = scene.CreateGameObject("fps").AddComponent<FpsCounter>();
  EXPECT_EQ(counter.GetFps(), 0.0);
  for (int frame = 0; frame < 41; ++frame)
    scene.Step(0.025f);  // 1 s at 40 fps
  EXPECT_NEAR(counter.GetFps(), 40.0, 1.0);
  for (int frame = 0; frame < 400; ++frame)
    scene.Step(0.025f);  // 10 s more
  EXPECT_NEAR(counter.GetFps(), 40.0, 0.5);
  for (int frame = 0; frame < 250; ++frame)
    scene.Step(0.02f);  // the window is all 50 fps now
  EXPECT_NEAR(counter.GetFps(), 50.0, 0.5);
  counter.countWindow = 1.0;
  for (int frame = 0; frame < 30; ++frame)
    scene.Step(0.05f);  // the short window sees 20 fps
  EXPECT_NEAR(counter.GetFps(), 20.0, 1.5);
}

}  // namespace
