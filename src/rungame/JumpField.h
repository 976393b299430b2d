// JumpField: the root of one stage's run field, as instantiated by the run controller; it names
// the field's goal line.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rungame/GoalArea.h"

namespace RunGame {

class JumpField : public engine::Behaviour {
 public:
  engine::Ref<RunGame::GoalArea> goalArea;  // the goal line's marker, set by the scene builder

  // The authored goal area, or null when it is missing.
  RunGame::GoalArea* GoalArea() const { return goalArea.Get(); }
};

}  // namespace RunGame
