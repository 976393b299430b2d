// The sales goal: counts summed per kind, a copy of the list it was made from, no money value.
#include "data/SalesGoal.h"

#include <gtest/gtest.h>

namespace {

TEST(SalesGoal, RepeatedKindsAreSummedAndTheListIsKeptInOrder) {
  // Wheat stands in the list twice. GetCount sums it to 3 + 4 = 7 and AsDictionary folds the three
  // pairs into two keys, while AsList returns the three pairs unmerged.
  const SalesGoal goal({{ItemType::Wheat, 3}, {ItemType::Flour, 2}, {ItemType::Wheat, 4}});
  EXPECT_EQ(goal.GetCount(ItemType::Wheat), 7);
  EXPECT_EQ(goal.GetCount(ItemType::Flour), 2);
  EXPECT_EQ(goal.GetCount(ItemType::Money), 0);
  EXPECT_EQ(goal.AsList(),
            (ContributionList{{ItemType::Wheat, 3}, {ItemType::Flour, 2}, {ItemType::Wheat, 4}}));
  EXPECT_EQ(goal.AsDictionary().size(), 2u);
}

TEST(SalesGoal, AnEmptyGoalAnswersZeroForEveryKind) {
  const SalesGoal goal({});
  for (ItemType kind : {ItemType::Wheat, ItemType::Flour, ItemType::Money, ItemType::Unchi})
    EXPECT_EQ(goal.GetCount(kind), 0);
  EXPECT_TRUE(goal.AsList().empty());
}

TEST(SalesGoal, ChangingTheCallersListAfterwardsChangesNothing) {
  ContributionList list{{ItemType::Wheat, 5}};
  const SalesGoal goal(list);
  // Changes both an existing pair and the length of the list. If the goal referred to the caller's
  // list, Wheat would now read 50 and Flour 9.
  list[0].second = 50;
  list.emplace_back(ItemType::Flour, 9);
  EXPECT_EQ(goal.GetCount(ItemType::Wheat), 5);
  EXPECT_EQ(goal.GetCount(ItemType::Flour), 0);
  EXPECT_EQ(goal.AsList(), (ContributionList{{ItemType::Wheat, 5}}));
}

TEST(SalesGoal, EveryValuationInMoneyIsZero) {
  const SalesGoal goal({{ItemType::Wheat, 3}, {ItemType::Flour, 2}});
  EXPECT_EQ(goal.AsMoney(), 0);
  // Even 100 of Money itself is valued at 0, and so are the 4 + 7 sold donuts in the next line.
  EXPECT_EQ(SalesGoal::ItemsAsMoney({{ItemType::Money, 100}}), 0);
  EXPECT_EQ(SalesGoal::SoldDonutsAsMoney({4, 0, 7}), 0);
}

}  // namespace
