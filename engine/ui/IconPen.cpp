/*
 * Converts icon units to the painter's local units: positions go through Map, lengths are
 * multiplied by k_, and angles pass unchanged. Each call emits its shapes at once, and Arc is
 * built from Line.
 */
#include "engine/ui/IconPen.h"

#include <cmath>

namespace engine::ui {

void IconPen::Disc(Vec2 at, float r, const Vec4& color) {
  // A square whose corner radius equals its half side is a circle.
  p_.Shape(PrimitiveShape::Box, Map(at), Vec2{r * k_}, color, r * k_);
}

void IconPen::Ring(Vec2 at, float r, float width, const Vec4& color) {
  p_.Shape(PrimitiveShape::Ring, Map(at), Vec2{r * k_}, color, 0.0f, width * k_);
}

void IconPen::Block(Vec2 at, Vec2 half, float radius, const Vec4& color) {
  p_.Shape(PrimitiveShape::Box, Map(at), half * k_, color, radius * k_);
}

void IconPen::Line(Vec2 a, Vec2 b, float width, const Vec4& color) {
  const Vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const float angle = std::atan2(d.y, d.x) * math::Rad2Deg;
  p_.Shape(PrimitiveShape::Box, Map((a + b) * 0.5f),
           Vec2{length * 0.5f + width * 0.5f, width * 0.5f} * k_, color, width * 0.5f * k_, 0.0f,
           angle);
}

void IconPen::Triangle(Vec2 at, Vec2 half, float angleDegrees, const Vec4& color) {
  p_.Shape(PrimitiveShape::Triangle, Map(at), half * k_, color, 0.0f, 0.0f, angleDegrees);
}

void IconPen::Arc(Vec2 at, float r, float a0, float a1, float width, const Vec4& color) {
  constexpr int kSegments = 3;
  for (int i = 0; i < kSegments; ++i) {
    // From -45 to 45 the joints fall at -15 and 15; the round caps of neighbouring bars overlap
    // there and close the corners.
    const float t0 = (a0 + (a1 - a0) * i / kSegments) * math::Deg2Rad;
    const float t1 = (a0 + (a1 - a0) * (i + 1) / kSegments) * math::Deg2Rad;
    Line(at + r * Vec2{std::cos(t0), std::sin(t0)}, at + r * Vec2{std::cos(t1), std::sin(t1)},
         width, color);
  }
}

}  // namespace engine::ui
