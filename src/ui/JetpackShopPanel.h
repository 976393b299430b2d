// UI::JetpackShopPanel: the jetpack shop's purchase panel — the next level, its price ("-" at the
// maximum grade), an upgrade button that takes presses only while a purchase is possible, and a
// close button. A thin view: the jetpack shop tells it what to show and listens to its buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace UI {

class JetpackShopPanel : public engine::Behaviour {
 public:
  static constexpr const char* MaxGradePriceText = "-";  // the price shown at the maximum grade

  engine::Ref<engine::ui::Text> requiredMoneyText;  // the price of the next grade
  engine::Ref<engine::ui::Text> currentLevelText;   // the level now (the grade + 1)
  engine::Ref<engine::ui::Button> upgradeButton;    // buys the next grade
  engine::Ref<engine::ui::Button> closeButton;      // leaves the shop

  engine::Event<> OnClickUpgradeButton;  // the upgrade button was clicked
  engine::Event<> OnClickCloseButton;    // the close button was clicked

  // Shows currentLevel and the price (or "-", centred, at the maximum grade; right-aligned
  // otherwise); the upgrade button is interactable only when canBuy and not isMaxGrade.
  void UpdateDisplay(int requiredMoney, int currentLevel, bool canBuy, bool isMaxGrade);

 protected:
  // Passes the buttons' clicks on as the panel's events.
  void Awake() override;
};

}  // namespace UI
