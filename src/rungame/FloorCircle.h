// FloorCircle: the marker on the ground under the running character — an outer ring that grows
// and an inner disc that shrinks, more slowly, as the character rises.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "rungame/FloorMarker.h"

namespace engine {
class MeshRenderer;
}

namespace RunGame {

class FloorCircle : public FloorMarker {
 public:
  engine::Ref<engine::MeshRenderer> inner;  // the disc in the middle
  engine::Ref<engine::MeshRenderer> outer;  // the ring around it
  float scaleFactor = 1.0f;                 // the outer ring's scale at a height of 1

  // Puts the marker on the ground under playerPosition and scales its parts for its height:
  // s = 1 + height × (scaleFactor − 1); the ring takes s, the disc 1 / s^0.3.
  void SetPlayerPosition(const engine::Vec3& playerPosition) override;
};

}  // namespace RunGame
