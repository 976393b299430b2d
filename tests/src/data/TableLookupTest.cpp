// Clamped table rows: indexes outside the table read its first or last row; an empty table none.
#include "data/TableLookup.h"

#include <gtest/gtest.h>

namespace {

TEST(TableLookupTest, IndexesOutsideTheTableReadItsFirstOrLastRow) {
  const std::vector<int> table{10, 20, 30};
  struct Case {
    int index;
    int row;
  };
  for (const Case& c :
       {Case{-5, 10}, Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{3, 30}, Case{1000, 30}}) {
    SCOPED_TRACE(c.index);
    const int* row = TableLookup::ClampedRow(table, c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row, c.row);
  }
  EXPECT_EQ(TableLookup::ClampedRow(table, 1), &table[1]) << "the row itself, not a copy";
}

TEST(TableLookupTest, AnEmptyTableHasNoRowForAnyIndex) {
  const std::vector<float> empty;
  for (int index : {-1, 0, 1, 7})
    EXPECT_EQ(TableLookup::ClampedRow(empty, index), nullptr) << index;
}

}  // namespace
