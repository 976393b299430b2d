// Image: a Graphic that fills its rectangle with a sprite (solid, rounded, round or an icon),
// optionally filled only in part, from one side, for bars and gauges.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical };

  Image() = default;
  explicit Image(Sprite sprite) : sprite_(sprite) {}

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Fraction shown, 0..1, when a fill method is set.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }
  // False fills from the left or bottom, true from the right or top.
  bool fillFromEnd() const { return fillFromEnd_; }
  void SetFillFromEnd(bool value) { fillFromEnd_ = value; }

  void Populate(Painter& painter) override;

 private:
  Sprite sprite_;                             // what is drawn
  FillMethod fillMethod_ = FillMethod::None;  // partial fill direction
  float fillAmount_ = 1.0f;                   // fraction shown
  bool fillFromEnd_ = false;                  // fill origin
};

}  // namespace engine::ui
