/*
 * Compares whole per-frame step sequences, so the frame in which a carried fraction pays out
 * matters, not just the total.
 */
#include "engine/platform/SpeedSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::platform::SpeedSteps;

std::vector<int> Frames(double speed, int n) {
  // A new counter per call, so no fraction leaks between expectations.
  SpeedSteps steps(speed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i)
    out.push_back(steps.Next());
  return out;
}

TEST(SpeedSteps, RunsTheSpeedsStepsPerFrameCarryingTheFractions) {
  EXPECT_EQ(Frames(1.0, 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Frames(4.0, 3), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(Frames(0.5, 4), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(Frames(2.5, 4), (std::vector<int>{2, 3, 2, 3}));
  // Ten additions of 0.1 in double end just below 1, so plainly truncating such a sum would give 0
  // in the tenth frame.
  EXPECT_EQ(Frames(0.1, 10), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Frames(0.0, 2), (std::vector<int>{1, 1})) << "no speed plays at real time";
  EXPECT_EQ(Frames(1000.0, 1), (std::vector<int>{100})) << "a frame runs at most 100 steps";
}

}  // namespace
