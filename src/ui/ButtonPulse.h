// ButtonPulse: the endless "press me" pulse of the panels' buttons and hints: the scale grows by
// 0.05 over a second and shrinks back, eased in and out, from wherever it stands now.
#pragma once

namespace engine {
class Transform;
}

namespace UI {

class ButtonPulse {
 public:
  static constexpr float Growth = 0.05f;  // added to each axis of the scale at the peak
  static constexpr float Seconds = 1.0f;  // one way, growing or shrinking

  // Stops every tween on target and starts the pulse on it, on game time or, with unscaledTime,
  // on unscaled time.
  static void Start(engine::Transform& target, bool unscaledTime);
};

}  // namespace UI
