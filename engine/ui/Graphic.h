// Graphic: the base of everything a canvas draws — a colour with opacity, whether it catches the
// pointer, and the shapes it emits inside its RectTransform. Controls tint their graphic to show
// their state without touching its colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Fadeable.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component, public tween::Fadeable {
 public:
  const Vec4& color() const { return color_; }
  void SetColor(const Vec4& rgba) { color_ = rgba; }
  // The colour's alpha; fade tweens animate it.
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  float fadeAlpha() const override { return alpha(); }
  void SetFadeAlpha(float a) override { SetAlpha(a); }

  // Whether the pointer hit test sees this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The multiplier a control applies to show pressed or disabled states.
  const Vec4& tint() const { return tint_; }
  void SetTint(const Vec4& rgba) { tint_ = rgba; }
  // The colour actually drawn: colour times tint.
  Vec4 drawColor() const { return color_ * tint_; }

  // The object's rectangle (added when missing).
  RectTransform& rectTransform() const;

  // Emits the graphic's shapes in its rectangle's local space.
  virtual void Populate(Painter& painter) = 0;

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  // Joins the object's rectangle, which lists the graphics drawn there.
  void Awake() override;

 private:
  mutable Ref<RectTransform> rect_;  // this object's rectangle, once looked up
  Vec4 color_{1.0f};                 // rgba, straight alpha
  Vec4 tint_{1.0f};                  // state colour set by a control
  bool raycastTarget_ = true;        // caught by the pointer hit test
};

}  // namespace engine::ui
