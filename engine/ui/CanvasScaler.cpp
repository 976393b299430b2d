/*
 * Turns the scaler's settings and a screen size into pixels per canvas unit, and links itself to
 * the Canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::Awake() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->scaler_ = this;
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  if (reference_.x <= 0.0f || reference_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  const float byWidth = screen.x / reference_.x;
  const float byHeight = screen.y / reference_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      // The smaller ratio makes the whole reference area fit; Shrink's larger one lets an axis
      // fall short of it.
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space keeps a half-way match fair to both axes.
  const float logWidth = std::log2(byWidth);
  const float logHeight = std::log2(byHeight);
  // With ratios 2 and 0.5 and match 0.5, the logs 1 and -1 blend to 0, giving factor 1; a plain
  // average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine::ui
