/*
 * Sorts boxes into the cells of a uniform 3D grid so that those sharing a cell can be found
 * together. Build writes one entry per box and touched cell, sorts them so each cell's entries
 * form a run, then indexes the runs in a hash table. Boxes covering too many cells go to a
 * separate list instead.
 */
#include "engine/physics/BroadphaseGrid.h"

namespace engine {
namespace {

// A cell coordinate, kept finite and in range so that far-off or broken (NaN) boxes still land
// somewhere instead of overflowing the conversion.
std::int64_t CellCoordinate(float v, float cellSize) {
  float c = std::floor(v / cellSize);
  // Negated so that NaN fails the test and lands on the lower limit.
  if (!(c > -1.0e6f)) c = -1.0e6f;
  if (!(c < 1.0e6f)) c = 1.0e6f;
  return static_cast<std::int64_t>(c);
}

}  // namespace

std::uint64_t BroadphaseGrid::Pack(std::int64_t x, std::int64_t y, std::int64_t z) {
  // The offset exceeds the coordinate limit of 1e6, so shifted values stay between 48576 and
  // 2048576, fit in 21 bits and give each cell its own key.
  constexpr std::int64_t kOffset = 1 << 20;
  constexpr std::uint64_t kMask = (1u << 21) - 1;
  return (static_cast<std::uint64_t>(x + kOffset) & kMask) << 42 |
         (static_cast<std::uint64_t>(y + kOffset) & kMask) << 21 |
         (static_cast<std::uint64_t>(z + kOffset) & kMask);
}

BroadphaseGrid::CellRange BroadphaseGrid::RangeOf(const Bounds& box) const {
  CellRange r{};
  const Vec3 lo = box.min(), hi = box.max();
  for (int a = 0; a < 3; ++a) {
    r.lo[a] = CellCoordinate(lo[a], cellSize_);
    // Keeps at least one cell per axis, even for an inverted box.
    r.hi[a] = std::max(r.lo[a], CellCoordinate(hi[a], cellSize_));
  }
  return r;
}

void BroadphaseGrid::Build(const std::vector<Bounds>& boxes, float cellSize) {
  cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
  count_ = boxes.size();
  entries_.clear();
  large_.clear();
  stamps_.assign(count_, 0u);
  stamp_ = 0;
  for (std::uint32_t i = 0; i < count_; ++i) {
    const CellRange r = RangeOf(boxes[i]);
    if (r.count() > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x)
      for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y)
        for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z)
          entries_.push_back({Pack(x, y, z), i});
  }
  std::sort(entries_.begin(), entries_.end());

  std::size_t cells = 0;
  for (std::size_t e = 0; e < entries_.size(); ++e)
    cells += e == 0 || entries_[e].cell != entries_[e - 1].cell;
  std::size_t capacity = 16;
  // At least half the slots stay empty, so probing ends, and a power of two lets capacity - 1 act
  // as a mask: 20 cells give 64 slots.
  while (capacity < cells * 2)
    capacity *= 2;
  table_.assign(capacity, Run{0, 0, 0});
  for (std::size_t e = 0; e < entries_.size();) {
    std::size_t end = e;
    while (end < entries_.size() && entries_[end].cell == entries_[e].cell)
      ++end;
    std::size_t i = Slot(entries_[e].cell);
    // Linear probing; a stored run has at least one entry, so count 0 marks a free slot.
    while (table_[i].count != 0)
      i = (i + 1) & (capacity - 1);
    table_[i] = {entries_[e].cell, static_cast<std::uint32_t>(e),
                 static_cast<std::uint32_t>(end - e)};
    e = end;
  }
}

}  // namespace engine
