// JumpJudgeEffect: the pop-up that tells the player how the take-off tap was judged — one of
// three authored effect objects (inactive at rest), shown for a second and a half.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rungame/TapTimingJudge.h"

namespace RunGame {

class JumpJudgeEffect : public engine::Behaviour {
 public:
  static constexpr float ShowSeconds = 1.5f;  // how long a pop-up stays, game time

  engine::Ref<engine::GameObject> perfect;  // shown for Perfect
  engine::Ref<engine::GameObject> great;    // shown for Great
  engine::Ref<engine::GameObject> good;     // shown for Good

  // Activates the judgement's object and deactivates it ShowSeconds later; each call keeps its
  // own timer. A value outside the three is an ArgumentOutOfRangeException("judge").
  void Show(TapTimingJudge judge);
};

}  // namespace RunGame
