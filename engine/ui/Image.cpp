/*
 * Cuts the rectangle down to its filled part, then draws the sprite's shape into what is left. The
 * shape is fitted to the smaller rectangle, not clipped by it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/IconPainter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Populate(Painter& painter) {
  Rect r = rectTransform().rect();
  if (fillMethod_ == FillMethod::Horizontal) {
    const float w = r.width * fillAmount_;
    // Moving the origin keeps the far edge fixed: width 200 at 0.25 leaves 50, shifted by 150.
    if (fillFromEnd_) r.x += r.width - w;
    r.width = w;
  } else if (fillMethod_ == FillMethod::Vertical) {
    const float h = r.height * fillAmount_;
    if (fillFromEnd_) r.y += r.height - h;
    r.height = h;
  }
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const Vec4 color = drawColor();
  switch (sprite_.shape) {
    case SpriteShape::Rectangle:
      painter.Box(r, color);
      break;
    case SpriteShape::RoundedRectangle:
      painter.Box(r, color, sprite_.cornerRadius);
      break;
    case SpriteShape::Circle:
      painter.Box(r, color, std::min(r.width, r.height) * 0.5f);
      break;
    case SpriteShape::Icon:
      IconPainter::Paint(sprite_.icon, r, color, painter);
      break;
  }
}

}  // namespace engine::ui
