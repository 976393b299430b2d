// Ray: a half-line from an origin along a unit direction, as cast from a camera through a screen
// point.
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};                 // where the ray starts (world)
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit direction (world)

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
