#include "tools/bot/TapTimer.h"

namespace bot {

using RunGame::RunGamePlayerState;
using RunGame::TapTimingJudge;

float TapTimer::AimSeconds(Skill skill, const RunView& run) {
  const float halfPerfect = run.perfectWidth * 0.5f;
  switch (skill) {
    case Skill::Perfect:
      return run.hopLength;
    case Skill::Great:
      return run.hopLength + halfPerfect + run.greatWidth * 0.5f;
    case Skill::Good:
      return run.hopLength + halfPerfect + run.greatWidth;
  }
  return run.hopLength;
}

bool TapTimer::PressNow(Skill skill, const RunView& run, float frameTime) {
  if (run.tapped) return false;
  if (run.state != RunGamePlayerState::Jumping && run.state != RunGamePlayerState::Landing1 &&
      run.state != RunGamePlayerState::Running)
    return false;
  // Stopped at the end of the hop: whatever the window says now is what a tap gets.
  if (run.windowOpen && run.speedRatio < 0.02f) return true;
  if (run.hopLength <= 0.0f) return run.windowOpen;  // no clock to read: tap when it opens
  if (skill == Skill::Good) return run.windowOpen && run.judgement == TapTimingJudge::Good;
  // The next frame's steps carry the clock on by about a frame at the current speed; press when
  // that lands within half such a step of the aim, or past it.
  const float step = frameTime * run.speedRatio;
  const float next = run.hopSeconds + step;
  const float opens = run.hopLength - run.perfectWidth * 0.5f;
  return next >= opens && next >= AimSeconds(skill, run) - step * 0.5f;
}

}  // namespace bot
