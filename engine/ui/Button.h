// Button: a Selectable that raises onClick when a press that began on it is released over it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  Button() { SetPressScale(0.95f); }

  // Raised once per completed click.
  Event<>& onClick() { return onClick_; }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  Event<> onClick_;  // click listeners
};

}  // namespace engine::ui
