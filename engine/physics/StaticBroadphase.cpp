/*
 * Keeps bodiless colliders in numbered slots whose bounds are found either through the grid or
 * through the overflow list. Track and Untrack only edit slots and that list; Commit decides when
 * Rebuild folds everything back into a fresh grid. Each change that can alter a query's result
 * bumps the version, which outdates kept candidates.
 */
#include "engine/physics/StaticBroadphase.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

StaticBroadphase::~StaticBroadphase() {
  for (Slot& s : slots_)
    if (s.collider) s.collider->staticSlot_ = -1;
}

void StaticBroadphase::Track(Collider& c) {
  const Bounds& box = c.bounds();
  if (c.staticSlot_ < 0) {
    c.staticSlot_ = static_cast<std::int64_t>(slots_.size());
    slots_.push_back({&c, box, c.shapeSerial_, false});
    overflow_.push_back(static_cast<std::uint32_t>(c.staticSlot_));
    ++live_;
    ++version_;
    return;
  }
  Slot& s = slots_[static_cast<std::size_t>(c.staticSlot_)];
  if (s.serial == c.shapeSerial_) return;
  s.box = box;
  s.serial = c.shapeSerial_;
  ++version_;
  // The grid's cells still describe the old box, so clearing inGrid makes queries skip that entry
  // and find the slot once, through overflow_.
  if (s.inGrid) {
    s.inGrid = false;
    overflow_.push_back(static_cast<std::uint32_t>(c.staticSlot_));
  }
}

void StaticBroadphase::Untrack(Collider& c) {
  if (c.staticSlot_ < 0) return;
  const auto k = static_cast<std::uint32_t>(c.staticSlot_);
  Slot& s = slots_[k];
  if (!s.inGrid) overflow_.erase(std::find(overflow_.begin(), overflow_.end(), k));
  s.collider = nullptr;
  s.inGrid = false;
  c.staticSlot_ = -1;
  --live_;
  ++version_;
  ++dead_;
}

void StaticBroadphase::Commit(float cellSize) {
  // With 1600 live colliders, a rebuild waits for more than 100 overflow entries or 400 dead
  // slots.
  const std::size_t overflowLimit = std::max<std::size_t>(32, live_ / 16);
  const std::size_t deadLimit = std::max<std::size_t>(64, live_ / 4);
  if (cellSize != builtCellSize_ || overflow_.size() > overflowLimit || dead_ > deadLimit)
    Rebuild(cellSize);
}

void StaticBroadphase::Rebuild(float cellSize) {
  std::vector<Slot> live;
  live.reserve(live_);
  std::vector<Bounds> boxes;
  boxes.reserve(live_);
  for (Slot& s : slots_) {
    if (!s.collider) continue;
    s.collider->staticSlot_ = static_cast<std::int64_t>(live.size());
    s.inGrid = true;
    live.push_back(s);
    // Boxes go in slot order because queries use the grid's indices to look up slots_.
    boxes.push_back(s.box);
  }
  slots_ = std::move(live);
  overflow_.clear();
  dead_ = 0;
  builtCellSize_ = cellSize;
  ++version_;  // the same colliders, found in another order
  grid_.Build(boxes, cellSize);
}

}  // namespace engine
