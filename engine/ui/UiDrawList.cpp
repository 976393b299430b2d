/*
 * Turns shapes and glyphs given in a graphic's local units into projected screen quads, appended
 * in call order. Both paths fold the painter's opacity into the colour and drop anything
 * invisible, empty or with a corner behind the camera. Local half sizes travel beside the
 * projected corners, so the shader can still measure distances in the shape's own units.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Painter::Shape(PrimitiveShape shape, Vec2 c, Vec2 half, const Vec4& color, float radius,
                    float thickness, float angleDegrees) {
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  const float alpha = color.a * alpha_;
  if (alpha <= 0.0f) return;
  // Grow the quad by a margin so anti-aliased edges are not cut off by the quad border.
  const float margin = std::max(half.x, half.y) * 0.04f + 0.75f;
  // A half size of 100 by 20 gives a margin of 4.75, so the quad reaches 104.75 by 24.75 while
  // halfSize keeps the true shape.
  const Vec2 h = half + Vec2{margin};
  const float a = angleDegrees * math::Deg2Rad;
  const Vec2 ax{std::cos(a), std::sin(a)}, ay{-ax.y, ax.x};
  const Quad2 local = {c - ax * h.x - ay * h.y, c - ax * h.x + ay * h.y, c + ax * h.x + ay * h.y,
                       c + ax * h.x - ay * h.y};
  const std::optional<Quad2> corners = ScreenQuad(localToClip_, local, screen_);
  if (!corners) return;
  UiPrimitive p;
  p.corners = *corners;
  p.halfSize = half;
  p.quadHalf = h;
  p.shape = shape;
  p.radius = radius;
  p.thickness = thickness;
  p.color = {color.r, color.g, color.b, alpha};
  list_.primitives.push_back(p);
}

void Painter::Glyph(const Rect& r, const Vec4& uv, const Vec4& color,
                    const std::shared_ptr<const Font>& font) {
  const float alpha = color.a * alpha_;
  if (alpha <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const std::optional<Quad2> corners = ScreenQuad(localToClip_, r, screen_);
  if (!corners) return;
  UiPrimitive p;
  p.corners = *corners;
  p.halfSize = {r.width * 0.5f, r.height * 0.5f};
  p.quadHalf = p.halfSize;
  p.shape = PrimitiveShape::Glyph;
  p.color = {color.r, color.g, color.b, alpha};
  p.uv = uv;
  p.font = font.get();
  // Primitives hold only a raw font pointer, so the list must own each font once; testing the last
  // entry first spares runs of one font the search.
  if (list_.fonts.empty() || list_.fonts.back() != font) {
    if (std::find(list_.fonts.begin(), list_.fonts.end(), font) == list_.fonts.end())
      list_.fonts.push_back(font);
  }
  list_.primitives.push_back(p);
}

}  // namespace engine::ui
