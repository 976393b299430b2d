// Frame pacing on a supplied clock: steady waits, no drift, resync after a stall.
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace {

TEST(FramePacerTest, WaitsOutTheRestOfEachFrameWithoutDrift) {
  engine::platform::FramePacer pacer;
  EXPECT_NEAR(pacer.NextWait(0.0, 30), 1.0 / 30.0, 1e-9);
  // The frame's work took 10 ms: the wait ends on the schedule, not 1/30 s after the work.
  EXPECT_NEAR(pacer.NextWait(1.0 / 30.0 + 0.010, 30), 1.0 / 30.0 - 0.010, 1e-9);
  // Late by less than a frame: the next wait is shorter, keeping the schedule.
  EXPECT_NEAR(pacer.NextWait(2.0 / 30.0 + 0.020, 30), 1.0 / 30.0 - 0.020, 1e-9);
}

TEST(FramePacerTest, AStallStartsAFreshScheduleAndMinusOneDoesNotPace) {
  engine::platform::FramePacer pacer;
  pacer.NextWait(0.0, 30);
  EXPECT_NEAR(pacer.NextWait(5.0, 30), 1.0 / 30.0, 1e-9);  // no burst of catch-up frames
  EXPECT_EQ(pacer.NextWait(5.01, -1), 0.0);
  EXPECT_NEAR(pacer.NextWait(6.0, 60), 1.0 / 60.0, 1e-9);
}

}  // namespace
