// NavGrid: paths around blocked cells, smoothing to obstacle corners, unreachable goals.
#include "engine/nav/NavGrid.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace {

using engine::NavGrid;
using engine::Vec2;

// Adds up the distances between neighbouring points. The loop starts at the second point, so an
// empty or one-point path gives 0.
float Length(const std::vector<Vec2>& path) {
  float d = 0.0f;
  for (size_t i = 1; i < path.size(); ++i)
    d += glm::length(path[i] - path[i - 1]);
  return d;
}

TEST(NavGrid, OpenFieldGivesAStraightLine) {
  NavGrid grid({-10, -10}, {10, 10}, 0.5f);
  auto path = grid.FindPath({-8, -8}, {7, 5});
  ASSERT_TRUE(path);
  // Two points mean that smoothing has removed the cells in between and kept just the start and
  // the goal.
  ASSERT_EQ(path->size(), 2u);
  EXPECT_EQ(path->back(), Vec2(7, 5));
}

TEST(NavGrid, PathBendsAroundAWallAndNeverCrossesIt) {
  NavGrid grid({-10, -10}, {10, 10}, 0.25f);
  grid.Block({-1, -6}, {1, 10});  // a wall from the far edge, open below z = -6
  auto path = grid.FindPath({-5, 5}, {5, 5});
  ASSERT_TRUE(path);
  EXPECT_GE(path->size(), 3u);
  // From (-5, 5) to the wall's corner (-1, -6) is sqrt(16 + 121) = 11.7; twice that plus 2 across
  // the end makes 25.4, and the rest is slack for the cell size.
  EXPECT_LT(Length(*path), 26.5f);  // close to the 25.4 m around the wall's end
  for (size_t i = 1; i < path->size(); ++i)
    EXPECT_TRUE(grid.HasLineOfSight((*path)[i - 1], (*path)[i])) << i;
  for (const Vec2& corner : *path)
    EXPECT_TRUE(corner.y < -5.5f || std::abs(corner.x) >= 4.9f) << corner.x << "," << corner.y;
}

TEST(NavGrid, BlockedGoalMovesToTheNearestWalkablePointAndEnclosedGoalHasNoPath) {
  NavGrid grid({0, 0}, {10, 10}, 0.5f);
  grid.Block({4, 4}, {6, 6});
  auto path = grid.FindPath({1, 1}, {5, 5});
  ASSERT_TRUE(path);
  EXPECT_FALSE(grid.IsWalkable({5, 5}));
  EXPECT_TRUE(grid.IsWalkable(path->back()));
  // The goal is 1 away from each side of the blocked square, which leaves half a unit, one cell,
  // for the move to a walkable point.
  EXPECT_LT(glm::length(path->back() - Vec2(5, 5)), 1.5f);

  NavGrid ring({0, 0}, {10, 10}, 0.5f);
  // The goal (5, 8) is itself walkable here, so the missing path comes from the wall spanning the
  // full width.
  ring.Block({0, 3}, {10, 3.5f});  // splits the field in two
  EXPECT_FALSE(ring.FindPath({1, 1}, {5, 8}));
}

TEST(NavGrid, DiagonalMovesDoNotSlipBetweenBlockedCornerCells) {
  NavGrid grid({0, 0}, {4, 4}, 1.0f);
  // A rectangle of zero size still blocks the cell that holds its point.
  grid.Block({2.5f, 1.5f}, {2.5f, 1.5f});  // cell (2, 1)
  grid.Block({1.5f, 2.5f}, {1.5f, 2.5f});  // cell (1, 2)
  EXPECT_FALSE(grid.IsWalkable({2.5f, 1.5f}));
  EXPECT_FALSE(grid.HasLineOfSight({1.5f, 1.5f}, {2.5f, 2.5f}));
  EXPECT_TRUE(grid.HasLineOfSight({1.5f, 1.5f}, {1.5f, 0.5f}));
  auto path = grid.FindPath({1.5f, 1.5f}, {2.5f, 2.5f});
  ASSERT_TRUE(path);
  EXPECT_GT(path->size(), 2u);  // around, not through the pinch
}

TEST(NavGrid, RejectsAnEmptyArea) {
  EXPECT_THROW(NavGrid({0, 0}, {0, 4}, 1.0f), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(NavGrid({0, 0}, {4, 4}, 0.0f), engine::ArgumentOutOfRangeException);
}

}  // namespace
