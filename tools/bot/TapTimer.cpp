#include "tools/bot/TapTimer.h"

#include <cmath>

#include "engine/core/Random.h"

namespace bot {

using RunGame::RunGamePlayerState;
using RunGame::TapTimingJudge;

float TapTimer::AimSeconds(Skill skill, const RunView& run) {
  const float halfPerfect = run.perfectWidth * 0.5f;
  switch (skill) {
    case Skill::Perfect:
    case Skill::Human:
      return run.hopLength;
    case Skill::Great:
      return run.hopLength + halfPerfect + run.greatWidth * 0.5f;
    case Skill::Good:
      return run.hopLength + halfPerfect + run.greatWidth;
  }
  return run.hopLength;
}

bool TapTimer::PressNow(Skill skill, const RunView& run, float frameTime, float error) {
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
  const bool due = next >= AimSeconds(skill, run) + error - step * 0.5f;
  if (skill == Skill::Human) return due;  // a person may well press too early
  const float opens = run.hopLength - run.perfectWidth * 0.5f;
  return next >= opens && due;
}

float TapTimer::HumanError(engine::Random& random, bool retry) {
  if (!retry && random.value() < HumanEarlyChance)
    return -random.Range(HumanLeastEarly, HumanEarliest);
  // Box-Muller: 1 - u keeps the logarithm's argument above 0.
  const double u = 1.0 - random.NextDouble();
  const double v = random.NextDouble();
  const double normal = std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * 3.14159265358979 * v);
  return static_cast<float>(normal) * HumanSigma;
}

}  // namespace bot
