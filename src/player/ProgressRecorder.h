// ProgressRecorder: what the character's pick-ups add to the stage statistics — the red and
// yellow oil counters of the saved record, and the progress event of the first of each in a stage.
#pragma once

#include "data/ItemType.h"

class ProgressRecorder {
 public:
  // count (> 0) units of kind were picked up; kinds other than red and yellow oil count nothing.
  static void OnPickedUp(ItemType kind, int count);
};
