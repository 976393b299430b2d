/*
 * Passes pointer clicks on to the onClick listeners while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine::ui
