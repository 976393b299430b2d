// The fixed list of twenty state names.
#include "data/UnitedStates.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace {

TEST(UnitedStatesTest, TwentyNamesInTheirFixedOrderEachNumberedByItsPosition) {
  const char* names[] = {"Maine",        "Illinois",    "Utah",     "Minnesota", "Washington",
                         "Kansas",       "California",  "Texas",    "Tennessee", "New York",
                         "South Dakota", "Georgia",     "Michigan", "Montana",   "Virginia",
                         "Colorado",     "Mississippi", "Arizona",  "Ohio",      "Florida"};
  ASSERT_EQ(UnitedStates::Count, 20);
  // Each entry's index must equal its position, so moving a name within the list breaks both
  // checks.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(UnitedStates::Get(i).index, i);
    EXPECT_EQ(UnitedStates::Get(i).name, names[i]);
  }
  EXPECT_EQ(UnitedStates::Get(9).name, "New York");
  EXPECT_EQ(UnitedStates::Get(9).index, 9);
  // Compares addresses: the named constant is the list's own element and not a copy of it.
  EXPECT_EQ(&UnitedStates::NewYork, &UnitedStates::Get(9));
  EXPECT_EQ(UnitedStates::SouthDakota.name, "South Dakota");
  EXPECT_EQ(UnitedStates::Florida.index, 19);
}

TEST(UnitedStatesTest, AnIndexOutsideTheListIsOutOfRange) {
  // -1 and 20 are the nearest indexes outside the valid range of 0 to 19.
  for (int index : {-1, 20}) {
    try {
      UnitedStates::Get(index);
      // Reached when Get returns normally; without this line a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << index;
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "index");
    }
  }
}

}  // namespace
