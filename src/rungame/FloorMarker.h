// RunGame::FloorMarker: what the runner needs from the ground marker under it — a way to follow
// the character. The run field's floor circle implements it; the runner shows and hides the
// marker's object.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace RunGame {

class FloorMarker : public engine::Behaviour {
 public:
  // Places the marker on the ground under playerPosition, sized by its height.
  virtual void SetPlayerPosition(const engine::Vec3& playerPosition) = 0;
};

}  // namespace RunGame
