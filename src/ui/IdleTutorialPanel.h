// UI::IdleTutorialPanel: the hint banner of the idle phase that asks the player to grow the
// jetpack level. Its background and text start hidden and are shown and hidden together.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UI {

class IdleTutorialPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> background;           // the banner behind the text
  engine::Ref<engine::ui::Text> growJetpackLevelText;  // the hint to grow the jetpack level

  // Shows the background and the hint.
  void ShowGrowJetpackLevelText();
  // Hides the background and the hint.
  void HideAllText();

 protected:
  // Starts with everything hidden.
  void Awake() override;
};

}  // namespace UI
