// Slider: a Selectable holding a value between a minimum and a maximum (optionally whole
// numbers). Pressing or dragging sets the value from the pointer's place along the slider; the
// fill rectangle stretches and the handle moves to show it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); raises onValueChanged when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  void SetMinValue(float value);
  float maxValue() const { return max_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) {
    direction_ = d;
    ShowValue();
  }
  // The value as a fraction of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
  Event<float>& onValueChanged() { return onValueChanged_; }

  // The rectangle stretched from the start to the value (its parent is the track).
  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* rect);
  // The rectangle placed at the value.
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  float Constrain(float v) const;
  void SetFromPointer(Vec2 screenPosition);
  void ShowValue();

  float value_ = 0.0f;                            // current value
  float min_ = 0.0f;                              // lower end
  float max_ = 1.0f;                              // upper end
  bool wholeNumbers_ = false;                     // round to integers
  Direction direction_ = Direction::LeftToRight;  // which way the value grows
  Ref<RectTransform> fill_;                       // stretched fill
  Ref<RectTransform> handle_;                     // moved handle
  Event<float> onValueChanged_;                   // value listeners
};

}  // namespace engine::ui
