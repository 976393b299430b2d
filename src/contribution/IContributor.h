// IContributor: what a contributor offers the contribution loop. The player is the only one.
#pragma once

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
  // Adds to the money balance; a negative count takes money.
  virtual void AddMoney(int count) = 0;
};
