#include "ui/JetpackShopPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
  if (auto* button = upgradeButton.Get()) button->SetInteractable(canBuy && !isMaxGrade);
}

}  // namespace UI
