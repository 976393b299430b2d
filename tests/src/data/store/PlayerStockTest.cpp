// The carried stock's one mapping from an item kind to its saved count.
#include "data/store/PlayerStock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Errors.h"

namespace {

// All five counts differ, so a kind mapped to the wrong field shows up as a wrong number. There
// are two donut entries and one topping.
Store::PlayerStock Sample() {
  Store::PlayerStock s;
  s.wheat = 3;
  s.flour = 5;
  s.donuts = {7, 11};
  s.toppings = {13};
  return s;
}

TEST(PlayerStock, EachCarriedKindMapsToItsOwnSavedCount) {
  Store::PlayerStock s = Sample();
  EXPECT_EQ(s.CountOf(ItemType::Wheat), 3);
  EXPECT_EQ(s.CountOf(ItemType::Flour), 5);
  EXPECT_EQ(s.CountOf(ItemType::Donut01Plain), 7);
  EXPECT_EQ(s.CountOf(ItemType::Donut02Chocolate), 11);
  EXPECT_EQ(s.CountOf(ItemType::Topping01Cacao), 13);
  // Adding through the returned reference takes the second donut count from 11 to 13, and the
  // total follows.
  s.CountOf(ItemType::Donut02Chocolate) += 2;
  EXPECT_EQ(s.donuts[1], 13) << "the reference writes the saved field";
  EXPECT_EQ(s.Total(), 3 + 5 + 7 + 13 + 13);
}

TEST(PlayerStock, KindsWithoutACountAreRefusedOrNotFound) {
  Store::PlayerStock s = Sample();
  EXPECT_THROW(s.CountOf(ItemType::Money), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(s.CountOf(ItemType::Unchi), engine::ArgumentOutOfRangeException);
  // The kind is a donut, but its index 2 lies past the two entries, so the list's own bounds check
  // throws instead of the refusal used for money and waste.
  EXPECT_THROW(s.CountOf(ItemType::Donut03Strawberry), std::out_of_range);
  EXPECT_EQ(s.Find(ItemType::Money), nullptr);
  EXPECT_EQ(s.Find(ItemType::Donut03Strawberry), nullptr) << "an index the record has no entry for";
  ASSERT_NE(s.Find(ItemType::Flour), nullptr);
  EXPECT_EQ(*s.Find(ItemType::Flour), 5);
}

}  // namespace
