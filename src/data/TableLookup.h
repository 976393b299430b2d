// TableLookup: the row of a master-data table (a list indexed by grade or stage) for an index that
// may lie outside it — clamped to the first or last row. An empty table has no row: the lookup
// answers null and the caller decides what that means.
#pragma once

#include <algorithm>
#include <vector>

namespace TableLookup {

// Row max(0, min(index, size - 1)) of table, or null when the table is empty.
template <class T>
const T* ClampedRow(const std::vector<T>& table, int index) {
  if (table.empty()) return nullptr;
  const int last = static_cast<int>(table.size()) - 1;
  return &table[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace TableLookup
