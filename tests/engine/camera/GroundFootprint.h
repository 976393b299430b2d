// GroundFootprint: where the view's corner rays meet the ground plane y = 0 — the lowest and
// highest x and z a camera shows, worked out independently of the camera code under test.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Math.h"

namespace testing_support {

struct Footprint {
  engine::Vec2 min{1e9f};   // lowest x and z seen
  engine::Vec2 max{-1e9f};  // highest x and z seen
};

inline Footprint GroundFootprint(const engine::Camera& camera) {
  Footprint f;
  for (const engine::Vec2 corner :
       {engine::Vec2(0, 0), engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(1, 1)}) {
    const engine::Ray ray = camera.ViewportPointToRay(corner);
    const engine::Vec3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
    f.min = glm::min(f.min, engine::Vec2(hit.x, hit.z));
    f.max = glm::max(f.max, engine::Vec2(hit.x, hit.z));
  }
  return f;
}

}  // namespace testing_support
