// PressButton: a control that acts the moment a press lands on it, not on the release — for a
// prompt whose finger must stay down afterwards (the first flight's "tap and hold").
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace UI {

class PressButton : public engine::ui::Selectable {
 public:
  // Raised once per press that begins on the control while it is interactable.
  engine::Event<>& onPress() { return _onPress; }

  void OnPointerDown(const engine::ui::PointerEventData& data) override;

 private:
  engine::Event<> _onPress;  // press listeners
};

}  // namespace UI
