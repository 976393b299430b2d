// RaycastHit: what a ray cast through the physics world met first.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;  // the collider hit; valid until the end of the frame
  Vec3 point{0.0f};              // world point where the ray met its surface
  Vec3 normal{0.0f};             // surface normal there
  float distance = 0.0f;         // from the ray's origin to point
};

}  // namespace engine
