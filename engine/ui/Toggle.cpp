/*
 * A click flips the state through SetIsOn, which updates the check graphic before telling
 * listeners and does nothing when the state is unchanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged_.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  // Brings the new graphic in line with the current state.
  ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine::ui
