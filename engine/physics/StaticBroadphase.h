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

// What one query found for a body collider, kept so that a collider asking again with the same
// volume while the broadphase has not changed costs a comparison instead of a query.
struct StaticCandidates {
  std::vector<Collider*> colliders;  // tracked colliders whose bounds met the query box
  unsigned version = 0;              // the broadphase's version they were found at; 0: none
  unsigned shape = 0;                // the asking collider's shape serial at that time
};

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
  // Query for a box identified by `shape` (a collider's shape serial): the colliders found last
  // time are reused while neither that shape nor any tracked collider has changed since, and are
  // visited in the same order a fresh query would give.
  template <class Fn>
  void Query(const Bounds& box, unsigned shape, StaticCandidates& kept, Fn&& fn) const;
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
  unsigned version_ = 1;                 // bumped whenever what a query finds may change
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

template <class Fn>
void StaticBroadphase::Query(const Bounds& box, unsigned shape, StaticCandidates& kept,
                             Fn&& fn) const {
  if (kept.version != version_ || kept.shape != shape) {
    kept.colliders.clear();
    Query(box, [&](Collider& c) { kept.colliders.push_back(&c); });
    kept.version = version_;
    kept.shape = shape;
  }
  for (Collider* c : kept.colliders)
    fn(*c);
}

}  // namespace engine
