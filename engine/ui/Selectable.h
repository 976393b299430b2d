// Selectable: the base of the controls the pointer works (buttons, sliders, toggles, input
// fields). It carries the interactable switch, tints its target graphic for the normal, pressed
// and disabled states, shrinks a little while pressed (drawing only), and receives the pointer
// calls that UiSystem routes to the control owning a press.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Graphic;
class RectTransform;

class Selectable : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, active and enabled: the control takes presses.
  bool IsInteractable() const;

  // The graphic that shows the state (the Graphic on this object when not set).
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  const Vec4& normalColor() const { return normalColor_; }
  void SetNormalColor(const Vec4& c) {
    normalColor_ = c;
    RefreshTint();
  }
  const Vec4& pressedColor() const { return pressedColor_; }
  void SetPressedColor(const Vec4& c) {
    pressedColor_ = c;
    RefreshTint();
  }
  const Vec4& disabledColor() const { return disabledColor_; }
  void SetDisabledColor(const Vec4& c) {
    disabledColor_ = c;
    RefreshTint();
  }
  // The drawn scale while pressed (1 keeps the size).
  float pressScale() const { return pressScale_; }
  void SetPressScale(float scale) { pressScale_ = scale; }

  // Held down with the pointer over it.
  bool isPressed() const { return pressed_; }
  // The scale drawing applies around the pivot now.
  float visualScale() const { return pressed_ ? pressScale_ : 1.0f; }

  RectTransform& rectTransform() const;

  // ---- called by UiSystem for the control owning the press ----
  virtual void OnPointerDown(const PointerEventData& data);
  // Every frame while the press lasts.
  virtual void OnDrag(const PointerEventData& data);
  virtual void OnPointerUp(const PointerEventData& data);
  // The press was released over the control.
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}
  // The press ended without a release (the control went away or was disabled).
  virtual void OnPressCancelled();

 protected:
  // Registers with the object's rectangle, where pointer routing looks for controls.
  void Awake() override;
  void OnEnable() override { RefreshTint(); }
  void OnDisable() override;
  void SetPressed(bool value);
  void RefreshTint();

 private:
  bool interactable_ = true;                       // takes presses
  Ref<Graphic> target_;                            // state graphic, if set explicitly
  Vec4 normalColor_{1.0f};                         // tint at rest
  Vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};   // tint while held
  Vec4 disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};  // tint when not interactable
  float pressScale_ = 1.0f;                        // drawn scale while held
  bool pressed_ = false;                           // held with the pointer over it
};

}  // namespace engine::ui
