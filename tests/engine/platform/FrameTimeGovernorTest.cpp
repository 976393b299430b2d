// The host's quality steps on real frame times: down within a second or two of late frames, back
// up after quiet seconds, with a longer wait after each try that fails, and no step for a stall.
#include "engine/platform/FrameTimeGovernor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::platform::FrameTimeGovernor;

// Frame intervals exact in binary, so the windows close on whole seconds: on time and late at a
// target of 30 frames a second.
constexpr double kOnTime = 1.0 / 32.0;
constexpr double kLate = 1.0 / 16.0;

// Runs `seconds` of frames whose interval the device gives for the level drawn and the time, and
// notes every change as "second:level".
std::string Play(FrameTimeGovernor& governor, double seconds,
                 const std::function<double(int level, double t)>& device) {
  std::string changes;
  double t = 0.0;
  int level = governor.level();
  while (t < seconds) {
    const double interval = device(level, t);
    t += interval;
    const int now = governor.Frame(interval, 30);
    if (now != level)
      changes +=
          (changes.empty() ? "" : " ") + std::to_string(int(t + 1e-9)) + ":" + std::to_string(now);
    level = now;
  }
  return changes;
}

TEST(FrameTimeGovernorTest, LateFramesStepDownOneLevelASecondToTheLowest) {
  FrameTimeGovernor governor(3);
  EXPECT_EQ(Play(governor, 5.0, [](int, double) { return kLate; }), "1:1 2:0");
}

TEST(FrameTimeGovernorTest, OnTimeFramesAStrayLateOneAndAStallKeepTheTopLevel) {
  FrameTimeGovernor governor(3);
  int frame = 0;
  EXPECT_EQ(Play(governor, 30.0,
                 [&frame](int, double) {
                   ++frame;
                   if (frame == 200) return 0.8;  // a stall: not a frame
                   return frame % 30 == 0 ? kLate : kOnTime;
                 }),
            "");
  EXPECT_EQ(governor.level(), 2);
}

TEST(FrameTimeGovernorTest, ATryThatRunsLateWaitsTwiceAsLongBeforeTheNextUpToAMinute) {
  FrameTimeGovernor governor(3);
  // The top level is too much for this device; the one below it is on time.
  EXPECT_EQ(Play(governor, 100.0, [](int level, double) { return level == 2 ? kLate : kOnTime; }),
            "1:1 5:2 6:1 14:2 15:1 31:2 32:1 64:2 65:1");
  EXPECT_EQ(governor.wait(), 60.0);
}

TEST(FrameTimeGovernorTest, ATryThatHoldsHalfAMinuteKeepsTheLevelAndTheNextWaitIsShortAgain) {
  FrameTimeGovernor governor(3);
  // A busy scene for the first 20 s and from 70 s on; the top level keeps time in between.
  const auto device = [](int level, double t) {
    return level == 2 && (t < 20.0 || t >= 70.0) ? kLate : kOnTime;
  };
  EXPECT_EQ(Play(governor, 80.0, device), "1:1 5:2 6:1 14:2 15:1 31:2 71:1 75:2 76:1");
  EXPECT_EQ(governor.wait(), 8.0);
}

}  // namespace
