// IconPainter: draws the game's simple icons from discs, rounded bars, rings and triangles,
// fitted into the largest square of a rectangle and tinted by a colour.
#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class IconPainter {
 public:
  static void Paint(Icon icon, const Rect& area, const Vec4& color, Painter& painter);
};

}  // namespace engine::ui
