// Store::Stats: counters of the player's actions, for ever (Total) and in the current stage.
#pragma once

#include "data/store/Saturating.h"
#include "engine/resources/Json.h"

namespace Store {

struct Stats {
  // Raises a counter of this record by count, held at the int limit instead of wrapping.
  static void Raise(int& counter, int count = 1) { counter = SaturatingAdd(counter, count); }

  int jumpCountTotal = 0;                    // take-offs ever
  int jumpCountInStage = 0;                  // take-offs in this stage
  int jumpCompleteCountTotal = 0;            // landings ever
  int jumpCompleteCountInStage = 0;          // landings in this stage
  int getOil01CountTotal = 0;                // red oil picked up ever
  int getOil01CountInStage = 0;              // red oil picked up in this stage
  int getOil02CountTotal = 0;                // yellow oil picked up ever
  int getOil02CountInStage = 0;              // yellow oil picked up in this stage
  int putToOilChangerCountTotal = 0;         // units put into the oil changer ever
  int putToOilChangerCountInStage = 0;       // ... in this stage
  int putToGoalOilReceiverCountTotal = 0;    // units put into the goal receiver ever
  int putToGoalOilReceiverCountInStage = 0;  // ... in this stage

  // Zeroes every in-stage counter (a new stage begins); the totals stay.
  void ResetStage() {
    jumpCountInStage = 0;
    jumpCompleteCountInStage = 0;
    getOil01CountInStage = 0;
    getOil02CountInStage = 0;
    putToOilChangerCountInStage = 0;
    putToGoalOilReceiverCountInStage = 0;
  }

  bool operator==(const Stats&) const = default;
};
ENGINE_JSON_FIELDS(Stats, jumpCountTotal, jumpCountInStage, jumpCompleteCountTotal,
                   jumpCompleteCountInStage, getOil01CountTotal, getOil01CountInStage,
                   getOil02CountTotal, getOil02CountInStage, putToOilChangerCountTotal,
                   putToOilChangerCountInStage, putToGoalOilReceiverCountTotal,
                   putToGoalOilReceiverCountInStage)

}  // namespace Store
