// UI::ScalingButton: makes an active button breathe — its scale loops 1 → 1.025 → 0.975 → 1 in
// 0.66 s, linearly — while the button on the same object is interactable. It starts when enabled
// (if the button takes presses) and stops, back at scale 1, when disabled. SetInteractive is how
// the game switches such a button, so that the motion follows.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace UI {

class ScalingButton : public engine::Behaviour {
 public:
  static constexpr float LOOP_DURATION = 0.66f;  // seconds of one breath
  static constexpr float ORIGINAL_SCALE = 1.0f;  // at rest and at each breath's start and end
  static constexpr float MAX_SCALE = 1.025f;     // breathed in
  static constexpr float MIN_SCALE = 0.975f;     // breathed out

  // Sets the button's interactable flag, then starts the motion (from scale 1) when true or
  // stops it when false.
  void SetInteractive(bool isInteractive);

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

 private:
  // Kills a running breath and loops a new one from scale 1.
  void StartAnimation();
  // Kills the breath and puts the scale back to 1.
  void StopAnimation();

  engine::tween::Sequence _sequence;  // the running animation
};

}  // namespace UI
