/*
 * Checks how item kinds are classified and listed: donuts and toppings map to zero-based indexes,
 * ordered lists and ingredient maps, and the backpack list strings several families together.
 * Expected enum values are written as plain integers, 101 upward for donuts and 1001 upward for
 * toppings, so renumbering the enum breaks these tests even if its names stay the same. The tests
 * share no state and can run in any order.
 */
#include "data/ItemTypeExtension.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ItemTypeExtensionTest, IndexesOfDonutsAndToppings) {
  struct Case {
    ItemType type;
    // -1 stands for a kind outside the family; the IsDonut and IsTopping expectations are derived
    // from it as index >= 0.
    int donutIndex;
    int toppingIndex;
  };
  const Case cases[] = {
      {ItemType::Donut01Plain, 0, -1},   {ItemType::Donut10, 9, -1},
      {ItemType::Topping01Cacao, -1, 0}, {ItemType::Topping20, -1, 19},
      {ItemType::Wheat, -1, -1},         {ItemType::Money, -1, -1},
      {ItemType::Unchi, -1, -1},         {ItemType::None, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(ItemTypeExtension::GetDonutIndex(c.type), c.donutIndex);
    EXPECT_EQ(ItemTypeExtension::GetToppingIndex(c.type), c.toppingIndex);
    EXPECT_EQ(ItemTypeExtension::IsDonut(c.type), c.donutIndex >= 0);
    EXPECT_EQ(ItemTypeExtension::IsTopping(c.type), c.toppingIndex >= 0);
  }
}

TEST(ItemTypeExtensionTest, ListsHoldEveryKindInOrder) {
  const auto& donuts = ItemTypeExtension::DonutItemTypes();
  const auto& toppings = ItemTypeExtension::ToppingItemTypes();
  // ASSERT rather than EXPECT, because the loops below index up to these sizes and would read past
  // a shorter list.
  ASSERT_EQ(donuts.size(), 10u);
  ASSERT_EQ(toppings.size(), 20u);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(static_cast<int>(donuts[i]), 101 + i);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(static_cast<int>(toppings[i]), 1001 + i);
}

TEST(ItemTypeExtensionTest, IngredientMapsAreInverseAndSkipDonut10) {
  const auto& ingredients = ItemTypeExtension::DonutIngredientsMap();
  EXPECT_EQ(ingredients.size(), 9u);
  EXPECT_EQ(ingredients.count(ItemType::Donut10), 0u);
  const auto& inverse = ItemTypeExtension::IngredientDonutsMap();
  // A single key means that Flour is the ingredient of all nine mapped donuts, 101 to 109.
  ASSERT_EQ(inverse.size(), 1u);
  const std::vector<ItemType>& donuts = inverse.at(ItemType::Flour);
  ASSERT_EQ(donuts.size(), 9u);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(static_cast<int>(donuts[i]), 101 + i);
}

TEST(ItemTypeExtensionTest, FruitFamilies) {
  EXPECT_TRUE(ItemTypeExtension::IsTreeFruit(ItemType::Topping07Orange));
  EXPECT_FALSE(ItemTypeExtension::IsGardenFruit(ItemType::Topping07Orange));
  EXPECT_TRUE(ItemTypeExtension::IsGardenFruit(ItemType::Topping08Watermelon));
  // A topping may belong to neither family, so the two predicates are not each other's negation.
  EXPECT_FALSE(ItemTypeExtension::IsTreeFruit(ItemType::Topping09));
  EXPECT_FALSE(ItemTypeExtension::IsGardenFruit(ItemType::Topping09));
}

TEST(ItemTypeExtensionTest, BackpackKindsAreOilToppingsDonutsAndWasteButNeverMoney) {
  const std::vector<ItemType>& kinds = ItemTypeExtension::BackpackItemTypes();
  ASSERT_EQ(kinds.size(), 33u);
  EXPECT_EQ(kinds[0], ItemType::Wheat);
  EXPECT_EQ(kinds[1], ItemType::Flour);
  // The offsets follow a fixed layout: Wheat and Flour at 0 and 1, toppings at 2 to 21, donuts at
  // 22 to 31 and Unchi at 32, which makes 2 + 20 + 10 + 1 = 33.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(static_cast<int>(kinds[2 + i]), 1001 + i);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(static_cast<int>(kinds[22 + i]), 101 + i);
  EXPECT_EQ(kinds[32], ItemType::Unchi);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ItemType::Money), 0);
}

}  // namespace
