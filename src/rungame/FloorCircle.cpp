#include "rungame/FloorCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace RunGame {

namespace {
// The smallest scale the ring is given, so that a factor below 1 at a great height cannot turn
// the marker inside out or divide by zero.
constexpr float kMinimumScale = 1e-3f;
}  // namespace

void FloorCircle::SetPlayerPosition(const engine::Vec3& playerPosition) {
  transform().SetPosition({playerPosition.x, 0.0f, playerPosition.z});
  const float s = std::max(kMinimumScale, 1.0f + playerPosition.y * (scaleFactor - 1.0f));
  if (engine::MeshRenderer* ring = outer.Get()) ring->transform().SetLocalScale(engine::Vec3(s));
  if (engine::MeshRenderer* disc = inner.Get())
    disc->transform().SetLocalScale(engine::Vec3(1.0f / std::pow(s, 0.3f)));
}

}  // namespace RunGame
