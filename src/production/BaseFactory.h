// BaseFactory: a facility that turns sources into finished units waiting in an output pile. It
// grades up by contributions; its FactoryController paces intake and processing.
#pragma once

#include <functional>
#include <vector>

#include "contribution/BaseContributable.h"
#include "data/store/BaseFactoryState.h"
#include "data/store/Stock.h"

class Collectable;

class BaseFactory : public BaseContributable {
 public:
  using Action = std::function<void()>;

  // Kinds of the source slots, in slot order; empty for a factory without inputs.
  virtual const std::vector<ItemType>& SourceItemTypes() const = 0;
  // The saved record (null before it is attached).
  virtual Store::BaseFactoryState* State() const = 0;
  // Capacity at the current grade.
  virtual const Store::Stock& MaxStock() const = 0;
  // Minimum time between two starts of processing.
  virtual float ProcessingCoolTime() const { return 0.0f; }
  // Takes a source object into the intake; onComplete runs once it has arrived.
  virtual void AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                            bool skipSound) = 0;
  // Processes one unit; onComplete runs once the finished unit lies in the output pile.
  virtual void MoveSourcesToDistribution(Action onComplete, bool skipMotion) = 0;
  // The finished unit a walker should take next, or null.
  virtual Collectable* FindLastDistributionIfExists() const = 0;
  // The unit was taken away: forget it and lower the counter.
  virtual void ReleaseDistribution(Collectable& distribution) = 0;
  // Advances the machine's running motions by deltaTime.
  virtual void ForceAdvanceTime(float deltaTime) = 0;
  // Told after the player has handed a source in at one of its intakes (the oil changer counts
  // these for analytics).
  virtual void OnSourceHandedIn() {}

  // Active in itself, with a state that is active and above grade 0.
  bool IsUnlocked() const;

 protected:
  Store::BaseContributableState* ContributableState() const override { return State(); }
};
