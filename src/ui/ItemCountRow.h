// ItemCountRow: one line of a balloon, an item icon and a count. Icons and text are touched only
// when the shown kind or text changes; a fraction is formatted only when one of its numbers does.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class ItemCountRow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> iconMoney;  // shown for Money
  engine::Ref<engine::GameObject> iconWheat;  // shown for red oil
  engine::Ref<engine::GameObject> iconFlour;  // shown for yellow oil
  engine::Ref<engine::ui::Text> countText;    // the number

  // The count in plain decimal.
  void Show(ItemType itemType, int count);
  // "numerator/denominator" with thousands separators.
  void ShowAsFraction(ItemType itemType, int numerator, int denominator);
  void Hide();

  const std::string& currentText() const { return _currentText; }
  ItemType currentItemType() const { return _currentItemType; }

 protected:
  void OnEnable() override;

 private:
  void ShowText(ItemType itemType, const std::string& text);
  void ApplyIcons();

  ItemType _currentItemType = ItemType::None;           // kind whose icon is shown
  std::string _currentText;                             // text shown
  std::optional<std::pair<int, int>> _currentFraction;  // its numbers, when it is a fraction
};
