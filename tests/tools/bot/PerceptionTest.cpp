// What the bot reads of the idle field: the walls it steers round are there on every look, the
// quick ones between plans included, since the field's walls never move.
#include "tools/bot/Perception.h"

#include <gtest/gtest.h>

#include "tests/content/support/SandboxDriver.h"

namespace {

TEST(Perception, QuickLooksBetweenPlansSeeTheSameWallsAsFullOnes) {
  testing_support::SandboxDriver d;
  bot::Perception eyes(d.scene);
  const bot::View full = eyes.Look(true);
  const bot::View quick = eyes.Look(false);
  ASSERT_TRUE(quick.idle.present);
  ASSERT_GE(full.idle.walls.size(), 1u) << "the bin's can at least";
  ASSERT_EQ(quick.idle.walls.size(), full.idle.walls.size());
  for (size_t i = 0; i < full.idle.walls.size(); ++i) {
    EXPECT_EQ(quick.idle.walls[i].min, full.idle.walls[i].min) << i;
    EXPECT_EQ(quick.idle.walls[i].max, full.idle.walls[i].max) << i;
  }
}

}  // namespace
