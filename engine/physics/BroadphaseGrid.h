// BroadphaseGrid: a uniform grid over a set of axis-aligned boxes, answering "which boxes may
// touch this one". Cells are kept as one vector of (cell, box) entries sorted by cell, with an
// open-addressing table from a cell to its run of entries, so building is a sort and a lookup is
// one probe per cell. Boxes that would span many cells are kept in a short list that every query
// visits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

class BroadphaseGrid {
 public:
  // Replaces the contents with boxes (queries report indices into this vector).
  void Build(const std::vector<Bounds>& boxes, float cellSize);
  // Calls fn(index) once for every box that shares a cell with the query box; the caller tests
  // the boxes exactly.
  template <class Fn>
  void Query(const Bounds& box, Fn&& fn) const;
  std::size_t size() const { return count_; }

 private:
  struct Entry {
    std::uint64_t cell;   // packed cell coordinates
    std::uint32_t index;  // box index
    bool operator<(const Entry& o) const {
      return cell < o.cell || (cell == o.cell && index < o.index);
    }
  };
  struct CellRange {
    std::int64_t lo[3];  // first cell on each axis
    std::int64_t hi[3];  // last cell on each axis
    std::int64_t count() const {
      return (hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
    }
  };
  static constexpr std::int64_t kMaxCellsPerBox = 64;     // larger boxes go to large_
  static constexpr std::int64_t kMaxCellsPerQuery = 512;  // larger queries visit every box

  struct Run {
    std::uint64_t cell;   // packed cell coordinates
    std::uint32_t first;  // first entry of the cell
    std::uint32_t count;  // entries of the cell; 0 marks an empty table slot
  };

  CellRange RangeOf(const Bounds& box) const;
  static std::uint64_t Pack(std::int64_t x, std::int64_t y, std::int64_t z);
  std::size_t Slot(std::uint64_t cell) const {
    return static_cast<std::size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
  }
  // The run of entries of a cell, or nullptr when the cell is empty.
  const Run* Find(std::uint64_t cell) const {
    if (table_.empty()) return nullptr;
    for (std::size_t i = Slot(cell);; i = (i + 1) & (table_.size() - 1)) {
      const Run& r = table_[i];
      if (r.count == 0) return nullptr;
      if (r.cell == cell) return &r;
    }
  }

  float cellSize_ = 2.0f;                      // edge of a cell in world units
  std::size_t count_ = 0;                      // boxes in the grid
  std::vector<Entry> entries_;                 // sorted by cell
  std::vector<Run> table_;                     // cell -> its run of entries; power-of-two size
  std::vector<std::uint32_t> large_;           // boxes too big for the cells
  mutable std::vector<std::uint32_t> stamps_;  // last query that reported each box
  mutable std::uint32_t stamp_ = 0;            // current query number
};

template <class Fn>
void BroadphaseGrid::Query(const Bounds& box, Fn&& fn) const {
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
  for (std::uint32_t i : large_) {
    stamps_[i] = stamp_;
    fn(i);
  }
  const CellRange r = RangeOf(box);
  if (r.count() > kMaxCellsPerQuery) {
    for (std::uint32_t i = 0; i < count_; ++i)
      if (stamps_[i] != stamp_) fn(i);
    return;
  }
  for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x)
    for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y)
      for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
        const Run* run = Find(Pack(x, y, z));
        if (!run) continue;
        for (std::uint32_t e = run->first; e < run->first + run->count; ++e) {
          const std::uint32_t index = entries_[e].index;
          if (stamps_[index] == stamp_) continue;
          stamps_[index] = stamp_;
          fn(index);
        }
      }
}

}  // namespace engine
