/*
 * Runs the base press handling first, then raises the press event while interactable.
 */
#include "ui/PressButton.h"

namespace UI {

void PressButton::OnPointerDown(const engine::ui::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) _onPress.Invoke();
}

}  // namespace UI
