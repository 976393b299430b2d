// DistributionPile: the output pile of an oil machine. Canisters take the lowest free position of
// a grid of five columns (-2..2), three rows running backward and layers of fifteen.
#pragma once

#include <map>

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class Collectable;

class DistributionPile {
 public:
  // The local position of a pile index for a kind.
  static engine::Vec3 LocalPositionOf(ItemType kind, int positionIndex);

  // Records the canister at positionIndex; false when that position is taken.
  bool Place(int positionIndex, Collectable& distribution);
  // The smallest free index; a freed gap is filled before the pile grows.
  int FindMinimumDistributableIndex() const;
  // The canister at the highest recorded index, or null.
  Collectable* Last() const;
  // Forgets the canister; false when it was not recorded.
  bool Remove(const Collectable& distribution);
  int size() const { return static_cast<int>(_distributions.size()); }

 private:
  std::map<int, engine::Ref<Collectable>> _distributions;  // position index -> canister
};
