// IconPainter: draws simple icons from discs, rounded bars, rings and triangles, fitted into the
// largest square of a rectangle and tinted by a colour: the engine's own generic icons, and the
// ones a game registers under ids from Icon::FirstRegistered (its currency, its pickups ...).
#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class IconPen;

class IconPainter {
 public:
  // Draws an icon in the -1..1 square of the pen, tinted by the colour.
  using Art = void (*)(IconPen& pen, const Vec4& color);

  // Registers a game's icon. ArgumentOutOfRangeException("icon") below Icon::FirstRegistered,
  // ArgumentNullException("art") without art, InvalidOperationException for an id taken by other
  // art; registering the same art again is harmless.
  static void Register(Icon icon, Art art);
  static bool IsRegistered(Icon icon);
  // Draws the icon; a game's id that nobody registered draws nothing.
  static void Paint(Icon icon, const Rect& area, const Vec4& color, Painter& painter);
};

}  // namespace engine::ui
