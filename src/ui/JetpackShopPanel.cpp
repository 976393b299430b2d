#include "ui/JetpackShopPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ScalingButton.h"

namespace UI {

void JetpackShopPanel::Awake() {
  if (auto* button = upgradeButton.Get())
    button->onClick().Subscribe(*this, [this] { OnClickUpgradeButton.Invoke(); });
  if (auto* button = closeButton.Get())
    button->onClick().Subscribe(*this, [this] { OnClickCloseButton.Invoke(); });
}

void JetpackShopPanel::UpdateDisplay(int requiredMoney, int currentLevel, bool canBuy,
                                     bool isMaxGrade) {
  using engine::ui::TextAnchor;
  if (auto* level = currentLevelText.Get()) level->SetText(std::to_string(currentLevel));
  if (auto* price = requiredMoneyText.Get()) {
    price->SetText(isMaxGrade ? MaxGradePriceText : std::to_string(requiredMoney));
    price->SetAlignment(isMaxGrade ? TextAnchor::MiddleCenter : TextAnchor::MiddleRight);
  }
  if (auto* button = upgradeButton.Get()) {
    const bool interactable = canBuy && !isMaxGrade;
    // A breathing button is switched through its breath, so that it rests while it is disabled;
    // only a change restarts the breath (the shop updates the panel every frame).
    if (auto* breathing = button->GetComponent<ScalingButton>()) {
      if (button->interactable() != interactable) breathing->SetInteractive(interactable);
    } else {
      button->SetInteractable(interactable);
    }
  }
}

}  // namespace UI
