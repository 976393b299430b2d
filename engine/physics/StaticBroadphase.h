// StaticBroadphase: the colliders without a rigidbody, kept in a BroadphaseGrid from step to
// step. Colliders that move, appear or leave go to a short overflow list that every query also
// visits, and the grid is rebuilt only when that list (or the number of dead entries) grows, so
// a field of resting machines and items costs nothing to maintain.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/BroadphaseGrid.h"

namespace engine {

class Collider;

class StaticBroadphase {
 public:
  StaticBroadphase() = default;
  ~StaticBroadphase();
  StaticBroadphase(const StaticBroadphase&) = delete;
  StaticBroadphase& operator=(const StaticBroadphase&) = delete;

  // The collider is static this step; its current bounds are taken if its volume changed.
  void Track(Collider& collider);
  // The collider is no longer static (it left the world or joined a body).
  void Untrack(Collider& collider);
  // Rebuilds the grid when enough entries moved or left, or the cell size changed.
  void Commit(float cellSize);
  // Calls fn(Collider&) for every tracked collider whose bounds intersect box. fn must not
  // change the broadphase.
  template <class Fn>
  void Query(const Bounds& box, Fn&& fn) const;
  std::size_t size() const { return live_; }

 private:
  struct Slot {
    Collider* collider;  // nullptr once untracked (the slot waits for the next rebuild)
    Bounds box;          // bounds when last tracked
    unsigned serial;     // the collider's shape serial for box
    bool inGrid;         // the grid's cells hold box; otherwise the slot is in overflow_
  };
  void Rebuild(float cellSize);

  std::vector<Slot> slots_;              // indexed by Collider::staticSlot_
  std::vector<std::uint32_t> overflow_;  // live slots the grid does not describe
  std::size_t live_ = 0;                 // tracked colliders
  std::size_t dead_ = 0;                 // untracked slots not yet compacted away
  float builtCellSize_ = 0.0f;           // cell size of the current grid
  BroadphaseGrid grid_;                  // cells over the slots that are inGrid
};

template <class Fn>
void StaticBroadphase::Query(const Bounds& box, Fn&& fn) const {
  grid_.Query(box, [&](std::uint32_t k) {
    const Slot& s = slots_[k];
    if (s.collider && s.inGrid && s.box.Intersects(box)) fn(*s.collider);
  });
  for (std::uint32_t k : overflow_) {
    const Slot& s = slots_[k];
    if (s.box.Intersects(box)) fn(*s.collider);
  }
}

}  // namespace engine
