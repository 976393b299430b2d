// ArrivalCue: the feedback when a moving item reaches its place (a backpack slot, the goal heap,
// the bin, the jetpack, a machine's intake) — one sound effect, no loop, and a short vibration.
#pragma once

#include "data/ItemType.h"
#include "sound/SE.h"

class ArrivalCue {
 public:
  static constexpr int VibrationMilliseconds = 6;  // the tap that goes with every arrival

  // Plays key (its pitch rises on quick restarts) and vibrates.
  static void Play(SE key);
  // The item's arrival: Item2 for yellow oil, Item1 for every other kind.
  static void PlayForItem(ItemType kind);
};
