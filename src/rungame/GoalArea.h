// GoalArea: the marker of a jump field's goal line. Its world Z is the line: a flight whose
// furthest point reaches it clears the stage.
#pragma once

#include "engine/core/Component.h"

namespace RunGame {

class GoalArea : public engine::Behaviour {};

}  // namespace RunGame
