/*
 * Two flags, interactable and pressed, decide one tint on the target graphic. The pointer calls
 * and OnDisable go through SetPressed, which repaints only on a change, and RefreshTint lets
 * disabled win over pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  // Cleared directly, as the refresh below repaints once for both flags.
  if (!value) pressed_ = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled();
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The replaced graphic goes back to a white tint, or it would keep the last state colour.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Vec4{1.0f});
  target_ = graphic;
  RefreshTint();
}

RectTransform& Selectable::rectTransform() const {
  return RectTransform::Of(gameObject());
}

void Selectable::Awake() {
  RectTransform& rt = rectTransform();
  // The first control to wake keeps the slot.
  if (!rt.selectable_) rt.selectable_ = this;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  SetPressed(true);
}

void Selectable::OnDrag(const PointerEventData& data) {
  SetPressed(data.inside);
}

void Selectable::OnPointerUp(const PointerEventData&) {
  SetPressed(false);
}

void Selectable::OnPressCancelled() {
  SetPressed(false);
}

void Selectable::OnDisable() {
  SetPressed(false);
}

void Selectable::SetPressed(bool value) {
  if (value == pressed_) return;
  pressed_ = value;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  g->SetTint(!interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

}  // namespace engine::ui
