/*
 * Looks up the object's RectTransform once, keeps a reference to it, and enters the graphic in
 * that rectangle's list when it wakes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
  // An empty reference, as on the first call, leads to a new lookup.
  if (RectTransform* rt = rect_.Get()) return *rt;
  RectTransform& rt = RectTransform::Of(gameObject());
  rect_ = &rt;
  return rt;
}

void Graphic::Awake() {
  rectTransform().graphics_.push_back(this);
}

void Graphic::InspectFields(FieldSink& fields) {
  Vec4 c = color_;
  if (fields.Color("colour", c)) SetColor(c);
  bool target = raycastTarget_;
  if (fields.Bool("raycast target", target)) SetRaycastTarget(target);
}

}  // namespace engine::ui
