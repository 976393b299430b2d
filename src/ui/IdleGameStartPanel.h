// UI::IdleGameStartPanel: the panel shown when the idle phase starts, with its pulsing start
// button. Open shows it and remembers what to do when it closes; the scene's start button closes
// it by deactivating its object, which runs that action.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace UI {

class IdleGameStartPanel : public engine::Behaviour {
 public:
  static constexpr float PulseScale = 0.05f;    // uniform scale added at the pulse's peak
  static constexpr float PulseDuration = 1.0f;  // seconds from rest to peak (and back)

  engine::Ref<engine::ui::RectTransform> startButton;  // the button that pulses

  // Shows the panel (an already open one logs a warning and opens again), restarts the pulse
  // from the button's current scale and remembers onClose for when the panel closes.
  void Open(std::function<void()> onClose);

 protected:
  // Closing: the object goes inactive and the remembered action runs (and is kept). Nothing runs
  // when the panel goes because it is being destroyed: that is no close by the player.
  void OnDisable() override;

 private:
  std::function<void()> _onClose;  // what to do when the panel closes
};

}  // namespace UI
