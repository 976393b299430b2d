// GoalGate: the gate pole on the path to the run phase. It swings up out of the way and back
// down, each time from wherever it stands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GoalGate : public engine::Behaviour {
 public:
  static constexpr float SwingSeconds = 0.5f;  // one swing, open or shut
  static constexpr float OpenAngleZ = -90.0f;  // the open pole's local roll, degrees

  engine::Ref<engine::GameObject> pole;  // the swinging pole

  bool IsOpen() const { return _isOpen; }
  // Unless open: swings the pole to its open roll.
  void Open();
  // Unless shut: swings it back to (0, 0, 0).
  void Close();

 private:
  // Stops the pole's running swing and starts one to the roll.
  void SwingTo(float rollZ);

  bool _isOpen = false;  // open, or swinging open
};
