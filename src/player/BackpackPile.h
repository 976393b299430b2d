// BackpackPile: the ordered pile of item objects on the character's back and its layout — columns
// of a given height growing upward, each new column behind the one before; oil lies on its side.
// It seats items (with a short motion or at once), takes the topmost of a kind out and re-seats
// what lay above it. The counts the pile stands for live in the saved player record, not here.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class Collectable;
namespace engine {
class Transform;
}

class BackpackPile {
 public:
  static constexpr float SeatDuration = 0.15f;  // seconds of the motion into a slot

  // The local position, rotation and scale an entry is laid out at.
  struct Placement {
    engine::Vec3 position;  // under the container
    engine::Quat rotation;  // local rotation
    engine::Vec3 scale;     // local scale
  };

  int Count() const { return static_cast<int>(_entries.size()); }
  bool Empty() const { return _entries.empty(); }
  ItemType KindAt(int index) const { return _entries.at(static_cast<size_t>(index)).first; }
  Collectable* ItemAt(int index) const;
  // The object of the last entry put, or null (none, or it is gone).
  Collectable* Top() const;
  // Where entry index lies in columns of stackHeight entries.
  Placement PlacementOf(int index, int stackHeight) const;
  // The kind of the topmost entry whose kind is listed, if any.
  std::optional<ItemType> TopmostKindOf(const std::vector<ItemType>& kinds) const;

  // Parents item under container (keeping its world pose), appends it and seats it; onSeated runs
  // when it is in place (at once when skipMotion).
  void Put(ItemType kind, Collectable& item, engine::Transform* container, int stackHeight,
           bool skipMotion, std::function<void()> onSeated);
  // Takes out the topmost entry of kind: its object is detached with its world pose kept and its
  // tweens stopped, and every entry above drops one place at once. Null when there is no entry of
  // the kind or its object is gone.
  Collectable* PopTop(ItemType kind, int stackHeight);
  // Seats every entry again at once (the column height or the container moved).
  void ReseatAll(int stackHeight);

 private:
  // Stops the entry's tweens and moves it to its placement, over SeatDuration or at once.
  void Seat(int index, int stackHeight, bool skipMotion, std::function<void()> onComplete);
  // Height of entry index above the bottom of its column.
  float StackOffsetY(int index, int stackHeight) const;

  using Entry = std::pair<ItemType, engine::Ref<Collectable>>;  // a kind and its object

  std::vector<Entry> _entries;  // bottom of the first column first; the last is the top
};
