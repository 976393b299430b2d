/*
 * Checks the stacking offset per item kind, which is the grid index times a fixed step on each
 * axis, or zero for kinds without spacing.
 */
#include "data/ItemInterval.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemIntervalTest, SpacingByKind) {
  EXPECT_EQ(ItemInterval::Get(ItemType::Money, 3, 3, 3), engine::Vec3(0, 0, 0));
  EXPECT_EQ(ItemInterval::Get(ItemType::Donut01Plain), engine::Vec3(0, 0, 0));
  // 2 x 1.6 = 3.2 and 1 x 2.32 = 2.32.
  const engine::Vec3 flour = ItemInterval::Get(ItemType::Flour, 2, 1, 0);
  EXPECT_FLOAT_EQ(flour.x, 3.2f);
  EXPECT_FLOAT_EQ(flour.y, 2.32f);
  EXPECT_FLOAT_EQ(flour.z, 0.0f);
  EXPECT_EQ(ItemInterval::Get(ItemType::Wheat, engine::Vec3(1, 2, 3)),
            ItemInterval::Get(ItemType::Wheat, 1, 2, 3));
  // Omitted indices count as one step per axis.
  EXPECT_EQ(ItemInterval::Get(ItemType::Wheat), engine::Vec3(1.6f, 2.32f, 1.6f));
}

}  // namespace
