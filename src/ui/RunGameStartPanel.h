// RunGameStartPanel: the panel that opens the run phase, with a start button that pulses until
// it is pressed. The scene wires the button to close the panel; closing it runs the action
// given to Open (the run starts there).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace UI {

class RunGameStartPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> startButton;  // the button's rectangle, pulsed

  // Activates the panel (an already open one logs a warning and opens anyway), restarts the
  // button's pulse from its current scale and remembers onClose.
  void Open(std::function<void()> onClose);

 protected:
  // Closing (or disabling) the panel deactivates it and then runs the remembered action; the
  // action is kept for a later close.
  void OnDisable() override;

 private:
  std::function<void()> _onClose;  // what closing the panel runs
};

}  // namespace UI
