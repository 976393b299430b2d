// The wall clock a scene pins: its start plus the whole seconds of real time the host fed,
// whatever the time scale, and what Now() answers for the active scene.
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

TEST(WallClock, APinnedClockReadsItsStartPlusTheRealTimeFed) {
  engine::Scene scene;
  const auto& clock = scene.Emplace<engine::WallClock>(1738367999);
  EXPECT_EQ(engine::WallClock::Now(), 1738367999);
  scene.time().SetTimeScale(0.0f);  // paused: real time goes on
  for (int frame = 0; frame < 45; ++frame)
    scene.Step(1 / 30.0f);
  EXPECT_EQ(clock.Read(scene.time()), 1738367999 + 1) << "1.5 s fed";
  EXPECT_EQ(engine::WallClock::Now(), 1738367999 + 1);
  scene.Step(0.5f);
  EXPECT_EQ(engine::WallClock::Now(), 1738367999 + 2);
}

}  // namespace
