// IconPen: draws an icon's shapes in icon units — the icon's square spans -1..1 on both axes —
// onto a Painter: discs, rings, rounded blocks, capped bars, triangles and arcs. The engine's own
// icons and the ones a game registers (IconPainter::Register) are written with it.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class IconPen {
 public:
  IconPen(Painter& painter, Vec2 center, float halfSide) : p_(painter), c_(center), k_(halfSide) {}

  void Disc(Vec2 at, float r, const Vec4& color);
  void Ring(Vec2 at, float r, float width, const Vec4& color);
  void Block(Vec2 at, Vec2 half, float radius, const Vec4& color);
  // A bar with round caps from a to b.
  void Line(Vec2 a, Vec2 b, float width, const Vec4& color);
  // A triangle whose apex points along angleDegrees from "up".
  void Triangle(Vec2 at, Vec2 half, float angleDegrees, const Vec4& color);
  // An arc of bars around at, from angle a0 to a1 (degrees, 0 = right).
  void Arc(Vec2 at, float r, float a0, float a1, float width, const Vec4& color);

 private:
  Vec2 Map(Vec2 u) const { return c_ + u * k_; }
  Painter& p_;  // where shapes go
  Vec2 c_;      // icon centre, local units
  float k_;     // local units per icon unit
};

}  // namespace engine::ui
