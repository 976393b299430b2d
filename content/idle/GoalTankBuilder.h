// GoalTankBuilder: the goal receiver as it stands on the field — an open blue tank whose floor
// takes the heap of received canisters (anchored at one corner), a trigger volume around it
// where the player hands oil over (tag "GoalOilReceiver"), a static blocker for the tank itself
// and the goal balloon over it listing the red and yellow oil still required.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class GoalOilReceiver;

namespace content {

// Authored values of the goal tank, in its local space. The heap grows from the anchor in six
// columns along +x (1.6 apart) and five rows along -z, so the tank is sized to hold them.
struct GoalTankTuning {
  engine::Vec3 heapAnchor{-4.0f, 0.25f, 3.2f};     // position of heap index 0
  engine::Vec3 tankSize{10.0f, 1.4f, 8.4f};        // outer size of the basin
  float wallThickness = 0.35f;                     // basin walls
  float triggerMargin = 1.6f;                      // how far around the tank a hand-over works
  engine::Vec3 balloonOffset{-3.0f, 5.0f, -2.0f};  // the goal balloon over the tank, front left
};

GoalOilReceiver& BuildGoalTank(engine::GameObject& parent, const engine::Vec3& position,
                               const GoalTankTuning& tuning = {});

}  // namespace content
