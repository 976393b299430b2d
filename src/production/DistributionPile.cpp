/*
 * Keeps canisters in an ordered map from position index to canister, so gaps survive a removal and
 * the highest index is the last entry.
 */
#include "production/DistributionPile.h"

#include "data/ItemInterval.h"
#include "engine/core/Errors.h"
#include "game/Collectable.h"

engine::Vec3 DistributionPile::LocalPositionOf(ItemType kind, int i) {
  // Index 22 gives column 22 % 5 - 2 = 0, layer 22 / 15 = 1 and row -((22 / 5) % 3) = -1.
  return ItemInterval::Get(kind, static_cast<float>(i % 5 - 2), static_cast<float>(i / 15),
                           static_cast<float>(-((i / 5) % 3)));
}

bool DistributionPile::Place(int positionIndex, Collectable& distribution) {
  return _distributions.emplace(positionIndex, engine::Ref<Collectable>(distribution)).second;
}

int DistributionPile::FindMinimumDistributableIndex() const {
  const int count = size();
  // Among count + 1 candidates at least one is free, so the loop returns before the throw.
  for (int k = 0; k <= count; ++k)
    if (!_distributions.count(k)) return k;
  throw engine::LogicError();
}

Collectable* DistributionPile::Last() const {
  return _distributions.empty() ? nullptr : _distributions.rbegin()->second.Get();
}

bool DistributionPile::Remove(const Collectable& distribution) {
  for (auto it = _distributions.begin(); it != _distributions.end(); ++it)
    if (it->second.Get() == &distribution) {
      _distributions.erase(it);
      return true;
    }
  return false;
}
