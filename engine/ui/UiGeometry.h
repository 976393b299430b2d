// UiGeometry: small value helpers the UI shares for rectangles and quads in screen pixels
// (origin at the bottom-left, y up): containment, corners and bounds.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine::ui {

// Corners in the order bottom-left, top-left, top-right, bottom-right.
using Quad2 = std::array<Vec2, 4>;
using Quad3 = std::array<Vec3, 4>;

inline float xMax(const Rect& r) {
  return r.x + r.width;
}
inline float yMax(const Rect& r) {
  return r.y + r.height;
}
inline Vec2 center(const Rect& r) {
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

inline bool Contains(const Rect& r, Vec2 p) {
  return p.x >= r.x && p.x <= xMax(r) && p.y >= r.y && p.y <= yMax(r);
}

// True when p lies inside (or on the edge of) the convex quad, whichever way it winds.
inline bool Contains(const Quad2& q, Vec2 p) {
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = q[i], b = q[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    anyPositive |= cross > 0.0f;
    anyNegative |= cross < 0.0f;
  }
  return !(anyPositive && anyNegative);
}

// The axis-aligned bounds of a quad.
inline Rect Bounds(const Quad2& q) {
  Vec2 lo = q[0], hi = q[0];
  for (const Vec2& p : q) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A GL clip-space point as screen pixels; nothing when it lies behind the camera.
inline std::optional<Vec2> ClipToScreen(const Vec4& clip, Vec2 screenSize) {
  if (clip.w <= 1e-6f) return std::nullopt;
  return (Vec2{clip.x, clip.y} / clip.w * 0.5f + Vec2{0.5f}) * screenSize;
}

// The corners of a rectangle, in Quad2 order.
inline Quad2 Corners(const Rect& r) {
  return {Vec2{r.x, r.y}, Vec2{r.x, yMax(r)}, Vec2{xMax(r), yMax(r)}, Vec2{xMax(r), r.y}};
}

// Points of a local plane (z = 0) mapped through localToClip onto a screen of the given size;
// nothing when a corner lies behind the camera.
inline std::optional<Quad2> ScreenQuad(const Mat4& localToClip, const Quad2& local,
                                       Vec2 screenSize) {
  Quad2 out;
  for (int i = 0; i < 4; ++i) {
    const std::optional<Vec2> p =
        ClipToScreen(localToClip * Vec4{local[i], 0.0f, 1.0f}, screenSize);
    if (!p) return std::nullopt;
    out[i] = *p;
  }
  return out;
}

// A rectangle of a local space mapped onto the screen, as above.
inline std::optional<Quad2> ScreenQuad(const Mat4& localToClip, const Rect& r, Vec2 screenSize) {
  return ScreenQuad(localToClip, Corners(r), screenSize);
}

}  // namespace engine::ui
