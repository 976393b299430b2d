// IContributor: what a carrier of items offers the receivers it stands in (IReceiver) — the machine
// intakes, the goal tank, the contribution loop and the bin. The player is the only one.
#pragma once

#include <vector>

#include "data/ItemType.h"

class Collectable;

class IContributor {
 public:
  virtual ~IContributor() = default;
  // Each item object that reaches the target plays the contribution sound and a short vibration.
  virtual bool PlaySoundWhenContributing() const = 0;
  // True when at least count of the kind are held (money compares with the balance).
  virtual bool CanPopItem(ItemType itemType, int count) const = 0;
  // Removes one unit and returns the object that stood for it, or null (money has none).
  virtual Collectable* PopItem(ItemType itemType) = 0;
  // True when CanPopItem(kind, 1) holds for at least one listed kind.
  virtual bool CanPopAnyItem(const std::vector<ItemType>& itemTypes) const = 0;
  // Removes the topmost held unit of any listed kind and returns its object, or null.
  virtual Collectable* PopAnyItem(const std::vector<ItemType>& itemTypes) = 0;
  // Adds to the money balance; a negative count takes money.
  virtual void AddMoney(int count) = 0;
  // True while contributions to areas are suspended (after a purchase, for a moment).
  virtual bool IsPendingContribution() const { return false; }
  // Told after the bin has taken an item of the kind.
  virtual void OnDiscardItem(ItemType) {}
};
