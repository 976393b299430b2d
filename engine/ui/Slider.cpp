/*
 * Turns a pointer position into a value, and the value into anchors for the fill and the handle. A
 * press or drag projects the pointer onto the track, and SetNormalizedValue scales that fraction
 * to the range. SetValue then constrains and stores the result, moves the rectangles, and notifies
 * listeners last, so they see the slider already updated.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Constrain(float v) const {
  if (!(v == v)) v = min_;  // NaN
  // std::clamp needs ordered bounds, so a range given with min above max is sorted here.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value) {
  const float v = Constrain(value);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
  ShowValue();
}

void Slider::SetMinValue(float value) {
  min_ = value;
  SetValue(value_);
  // SetValue returns early when the value still fits, yet its fraction has changed: 5 is 0.5 of
  // 0..10 but 0 of 5..10.
  ShowValue();
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  SetValue(value_);
  ShowValue();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  return max_ == min_ ? 0.0f : math::InverseLerp(min_, max_, value_);
}

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect;
  ShowValue();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  // A slider keeps following the finger outside its rectangle and looks pressed all along.
  SetPressed(true);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 p) {
  // The track is the fill's parent (or the handle's), else the slider itself.
  RectTransform* track = &rectTransform();
  if (RectTransform* f = fill_.Get(); f && f->parentRect())
    track = f->parentRect();
  else if (RectTransform* h = handle_.Get(); h && h->parentRect())
    track = h->parentRect();
  const std::optional<Quad2> corners = track->GetScreenCorners();
  if (!corners) return;
  const bool horizontal =
      direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const Vec2 origin = (*corners)[0];
  const Vec2 axis = horizontal ? (*corners)[3] - origin : (*corners)[1] - origin;
  const float length2 = glm::dot(axis, axis);
  if (length2 <= 0.0f) return;
  // Projects the pointer onto the track's axis, which also works when the track is rotated. With a
  // track from x = 100 to 300 and the pointer at 150, t = 50 * 200 / 40000 = 0.25, or 0.75 after
  // the flip for RightToLeft.
  float t = std::clamp(glm::dot(p - origin, axis) / length2, 0.0f, 1.0f);
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  const bool horizontal =
      direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const bool reversed =
      direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* f = fill_.Get()) {
    Vec2 lo{0.0f}, hi{1.0f};
    if (reversed)
      lo[axis] = 1.0f - t;
    else
      hi[axis] = t;
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handle_.Get()) {
    Vec2 lo{0.0f}, hi{1.0f};
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    h->SetAnchors(lo, hi);
  }
}

}  // namespace engine::ui
