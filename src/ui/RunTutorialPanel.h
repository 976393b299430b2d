// RunTutorialPanel: the tap hints of the run phase — the first-flight instruction over a dimming
// overlay, which keeps moving while the game is paused for it, the ordinary hint that pulses as
// the hop comes near, the short "Too early!" after a press the tap window did not take, and the
// HOLD prompt while a flight has fuel left and the finger is up.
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
  static constexpr float TooEarlySeconds = 0.7f;   // how long "Too early!" stays, game time

  engine::Ref<engine::ui::Image> overlay;        // dims the field under the instruction
  engine::Ref<engine::ui::Text> tapText;         // the first-flight instruction
  engine::Ref<engine::ui::Text> tapInstruction;  // the ordinary tap hint
  engine::Ref<engine::ui::Text> tooEarly;        // "Too early!", after an ignored press
  engine::Ref<engine::ui::Text> holdPrompt;      // "HOLD!", while fuel waits for the finger

  // Remembers onClose, shows the overlay and the instruction and beats the instruction from 1.0
  // to 1.05 every 0.5 s on unscaled time (the game is paused meanwhile).
  void ShowTapInstructionForFirstTime(std::function<void()> onClose);
  // The instruction's button: runs the remembered action, then hides the overlay and instruction.
  void OnClickTapInstructionForFirstTime();
  // Shows the ordinary hint, pulsing on game time.
  void ShowTapInstruction();
  void HideTapInstruction();
  // Shows "Too early!" for TooEarlySeconds of game time; another call starts the time again.
  void ShowTooEarly();
  // Shows or hides the HOLD prompt; it pulses while shown.
  void SetHoldPrompt(bool shown);
  bool HoldPromptShown() const;

 protected:
  // Everything starts hidden.
  void Awake() override;

 private:
  std::function<void()> _onClickTapInstructionForFirstTime;  // resumes the game
  int _tooEarlyShows = 0;  // "Too early!" shown so far; only the latest one's timer hides it
};

}  // namespace UI
