// RunTutorialPanel: the tap hints of the run phase — the first-flight instruction over a dimming
// overlay, which keeps moving while the game is paused for it, and the ordinary hint that pulses
// during later runs.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UI {

class RunTutorialPanel : public engine::Behaviour {
 public:
  static constexpr float FirstTimeScale = 1.05f;   // the instruction's scale at each beat's end
  static constexpr float FirstTimeSeconds = 0.5f;  // one beat, from 1.0 up

  engine::Ref<engine::ui::Image> overlay;        // dims the field under the instruction
  engine::Ref<engine::ui::Text> tapText;         // the first-flight instruction
  engine::Ref<engine::ui::Text> tapInstruction;  // the ordinary tap hint

  // Remembers onClose, shows the overlay and the instruction and beats the instruction from 1.0
  // to 1.05 every 0.5 s on unscaled time (the game is paused meanwhile).
  void ShowTapInstructionForFirstTime(std::function<void()> onClose);
  // The instruction's button: runs the remembered action, then hides the overlay and instruction.
  void OnClickTapInstructionForFirstTime();
  // Shows the ordinary hint, pulsing on game time.
  void ShowTapInstruction();
  void HideTapInstruction();

 protected:
  // Everything starts hidden.
  void Awake() override;

 private:
  std::function<void()> _onClickTapInstructionForFirstTime;  // resumes the game
};

}  // namespace UI
