// ScreenBox: where an object's visible parts fall on the screen, for tests that judge a frame as
// a player sees it — the rectangle around its active renderers' bounds as the camera projects
// them, the depth of its nearest and furthest corner, and whether two rectangles overlap.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"

namespace testing_support {

struct ScreenBox {
  engine::Rect rect;                                  // pixels, from the bottom-left
  float nearest = std::numeric_limits<float>::max();  // depth along the view of the nearest corner
  float furthest = std::numeric_limits<float>::lowest();  // and of the furthest
  bool visible = false;                                   // some part lies in front of the camera
};

// The box of every active renderer under root (root's own included).
inline ScreenBox ScreenBoxOf(const engine::Camera& camera, engine::GameObject& root) {
  ScreenBox box;
  engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->enabled()) continue;
    const engine::Bounds b = renderer->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                           corner & 4 ? b.max().z : b.min().z);
      const engine::Vec3 s = camera.WorldToScreenPoint(p);
      box.nearest = std::min(box.nearest, s.z);
      box.furthest = std::max(box.furthest, s.z);
      if (s.z <= 0.0f) continue;
      box.visible = true;
      lo = glm::min(lo, engine::Vec2(s.x, s.y));
      hi = glm::max(hi, engine::Vec2(s.x, s.y));
    }
  }
  if (box.visible) box.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return box;
}

// The part of r inside the screen.
inline engine::Rect OnScreen(const engine::Rect& r, const engine::Screen& screen) {
  const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
  const float x1 = std::min(r.x + r.width, float(screen.width()));
  const float y1 = std::min(r.y + r.height, float(screen.height()));
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace testing_support
