// The game's target frame rate on a display's animation frames: every other one at 60 Hz,
// every fourth at 120 Hz, no burst after a stall.
#include "engine/platform/AnimationFrameGate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Which of `count` animation frames, `hz` a second with a little jitter, run a game frame at
// `rate`: "x" runs, "." waits.
std::string Pattern(engine::platform::AnimationFrameGate& gate, double hz, int count, int rate,
                    double start = 0.0) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const double jitter = (i % 3 - 1) * 0.0008;  // +-0.8 ms
    out += gate.Due(start + i / hz + jitter, rate) ? 'x' : '.';
  }
  return out;
}

TEST(AnimationFrameGateTest, ThirtyFramesASecondOnSixtyAndOneHundredTwentyHertz) {
  engine::platform::AnimationFrameGate sixty;
  EXPECT_EQ(Pattern(sixty, 60.0, 12, 30), "x.x.x.x.x.x.");
  engine::platform::AnimationFrameGate oneTwenty;
  EXPECT_EQ(Pattern(oneTwenty, 120.0, 12, 30), "x...x...x...");
  engine::platform::AnimationFrameGate sixtyAtSixty;
  EXPECT_EQ(Pattern(sixtyAtSixty, 60.0, 6, 60), "xxxxxx");
  engine::platform::AnimationFrameGate unpaced;
  EXPECT_EQ(Pattern(unpaced, 120.0, 4, -1), "xxxx");
}

TEST(AnimationFrameGateTest, AStallOrAResetRunsOneFrameThenKeepsTheRate) {
  engine::platform::AnimationFrameGate gate;
  EXPECT_EQ(Pattern(gate, 60.0, 4, 30), "x.x.");
  // Two seconds later (a hidden tab): one frame at once, then every other one, no catch-up.
  EXPECT_EQ(Pattern(gate, 60.0, 6, 30, 2.0), "x.x.x.");
  gate.Reset();
  EXPECT_TRUE(gate.Due(2.1, 30));
  EXPECT_FALSE(gate.Due(2.1 + 1.0 / 60.0, 30));
}

}  // namespace
