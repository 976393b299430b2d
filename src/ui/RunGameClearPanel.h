// RunGameClearPanel: the result after the landing — the stage-clear look or the failed look, and
// the money the flight earned, and on the failed look the advice that fits how the flight went.
// Its next button (wired in the scene) runs the action given to Open.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/FlightAdvice.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace UI {

class RunGameClearPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> clearStageContainer;  // shown when the goal was reached
  engine::Ref<engine::ui::RectTransform> failedContainer;      // shown when it was not
  engine::Ref<engine::ui::Text> earnedCountText;               // the money earned, digits only
  engine::Ref<engine::ui::Text> failedCaption;                 // the failed look's advice
  std::array<std::string, 3> adviceTexts;                      // by FlightAdvice, authored

  // Activates the panel (an already open one logs a warning and opens anyway) with exactly one of
  // the two looks, shows earnedMoney in plain decimal digits and remembers the next action.
  void Open(int earnedMoney, bool reachedGoal, std::function<void()> onClickNextButton);
  // Writes the advice's authored text into the failed look's caption.
  void ShowAdvice(FlightAdvice advice);
  // The next button: runs the remembered action.
  void OnClickNextStageButton();

 private:
  std::function<void()> _onClickNextButton;  // what the next button runs
};

}  // namespace UI
