/*
 * Remembers the kind, text and fraction last shown so that repeated calls cost little: both public
 * show methods end in ShowText, which activates the row and compares before touching anything.
 * OnEnable applies the remembered state again.
 */
#include "ui/ItemCountRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/NumberFormat.h"

void ItemCountRow::Show(ItemType itemType, int count) {
  // Without this, showing 3/10, then the count 5, then 3/10 again would match the old fraction and
  // leave 5 on display.
  _currentFraction.reset();
  ShowText(itemType, std::to_string(count));
}

void ItemCountRow::ShowAsFraction(ItemType itemType, int numerator, int denominator) {
  const std::pair<int, int> fraction{numerator, denominator};
  if (_currentFraction == fraction) {
    // Still goes through ShowText, because the kind may differ or the row may be hidden.
    ShowText(itemType, _currentText);
    return;
  }
  _currentFraction = fraction;
  ShowText(itemType, UI::FormatGrouped(numerator) + "/" + UI::FormatGrouped(denominator));
}

void ItemCountRow::Hide() {
  gameObject().SetActive(false);
}

void ItemCountRow::ShowText(ItemType itemType, const std::string& text) {
  gameObject().SetActive(true);
  if (itemType != _currentItemType) {
    _currentItemType = itemType;
    ApplyIcons();
  }
  if (text != _currentText) {
    _currentText = text;
    if (countText) countText->SetText(_currentText);
  }
}

void ItemCountRow::ApplyIcons() {
  for (auto* icon : {iconMoney.Get(), iconWheat.Get(), iconFlour.Get()})
    if (icon) icon->SetActive(false);
  engine::GameObject* shown = nullptr;
  if (_currentItemType == ItemType::Wheat) shown = iconWheat.Get();
  if (_currentItemType == ItemType::Flour) shown = iconFlour.Get();
  if (_currentItemType == ItemType::Money) shown = iconMoney.Get();
  if (shown) shown->SetActive(true);
}

void ItemCountRow::OnEnable() {
  ApplyIcons();
  if (countText) countText->SetText(_currentText);
}
