// TweenEnums: the small option sets of tweens — how loops repeat, how Euler rotations travel and
// which axes a look-at turn may use.
#pragma once

namespace engine::tween {

// How a tween with several loops repeats.
enum class LoopType {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // every other loop runs back from the end value to the start value
  Incremental,  // every loop continues from where the last one ended by the same change
};

// How an Euler-angle rotation tween travels to its end angles.
enum class RotateMode {
  Fast,           // each angle takes the shortest way (at most 180 degrees)
  FastBeyond360,  // the angles change by exactly end - start, so 360 is a full turn
};

// The axes a look-at turn may rotate about; None frees all three.
enum class AxisConstraint {
  None,
  X,
  Y,
  Z,
};

}  // namespace engine::tween
