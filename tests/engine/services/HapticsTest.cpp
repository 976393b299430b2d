// The vibrator service records what the game asked for; the desktop has none.
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

namespace {

TEST(Haptics, DesktopReportsNoVibrator) {
  EXPECT_FALSE(engine::Haptics().supported());
  EXPECT_TRUE(engine::Haptics(true).supported());
}

TEST(Haptics, RecordsEveryRequestInOrder) {
  engine::Haptics haptics(true);
  haptics.Vibrate(6);
  haptics.Vibrate(1200);
  haptics.Vibrate(-5);
  haptics.VibrateDefault();
  EXPECT_EQ(haptics.requests(), (std::vector<std::int64_t>{6, 1200, 0}));
  EXPECT_EQ(haptics.defaultVibrations(), 1);
  haptics.ClearRecord();
  EXPECT_TRUE(haptics.requests().empty());
  EXPECT_EQ(haptics.defaultVibrations(), 0);
}

TEST(Haptics, AMotorFeelsEachVibrationTheGameRecords) {
  std::vector<std::int64_t> felt;
  engine::Haptics haptics(true, [&felt](std::int64_t ms) { felt.push_back(ms); });
  haptics.Vibrate(40);
  haptics.Vibrate(-3);
  haptics.VibrateDefault();  // the browser has no generic vibration of its own
  EXPECT_EQ(felt, (std::vector<std::int64_t>{40, 0}));
  EXPECT_EQ(haptics.requests(), felt);
}

}  // namespace
