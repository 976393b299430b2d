/*
 * Picks the effect object for a judgement, switches it on and leaves a delayed routine to switch
 * it off. An unknown judgement throws before anything is shown.
 */
#include "rungame/JumpJudgeEffect.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "game/Helper.h"

namespace RunGame {

void JumpJudgeEffect::Show(TapTimingJudge judge) {
  engine::Ref<engine::GameObject> effect;
  switch (judge) {
    case TapTimingJudge::Perfect:
      effect = perfect;
      break;
    case TapTimingJudge::Great:
      effect = great;
      break;
    case TapTimingJudge::Good:
      effect = good;
      break;
    default:
      throw engine::ArgumentOutOfRangeException("judge");
  }
  if (!effect) return;  // not authored: nothing to show
  effect->SetActive(true);
  // The routine holds its own copy of the reference and tests it when the time is up, as the
  // object may be gone by then.
  scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(ShowSeconds, [effect] {
    if (effect) effect->SetActive(false);
  }));
}

}  // namespace RunGame
