// Toggle: a Selectable that flips isOn on each click and shows its check graphic while on.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  // Sets the state and raises onValueChanged when it changed.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Event<bool>& onValueChanged() { return onValueChanged_; }

  // The graphic shown while on (a check mark).
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  void ShowState();

  bool isOn_ = true;            // current state
  Ref<Graphic> graphic_;        // shown while on
  Event<bool> onValueChanged_;  // state listeners
};

}  // namespace engine::ui
