// JumpScoreCanvas: the distance label that travels forward with the furthest point of the flight
// and reads like "12.3m".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine::ui {
class Text;
}

namespace UI {

class JumpScoreCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> scoreText;  // the distance

  // Keeps the label's own X and Y and takes playerPosition's Z.
  void SetPlayerPosition(const engine::Vec3& playerPosition);
  // The distance with one decimal place and "m".
  void SetScore(double score);
};

}  // namespace UI
