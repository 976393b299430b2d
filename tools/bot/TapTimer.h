// TapTimer: when to press for the take-off judgement the bot aims at. The judge looks at the
// hop's clock (seconds into the hop at the running speed) in the fixed steps of the frame that
// sees the press, so the press goes out one frame ahead of the moment aimed at: Perfect at the
// hop's end (the Perfect window's middle), Great in the middle of the Great window after it, Good
// once the judge window shows Good. A runner that has braked to a stop is tapped at once. The
// Human skill aims at Perfect too, moved by a person's error drawn for each try (HumanError), and
// unlike the others it may press before the window opens.
#pragma once

#include "tools/bot/BotOptions.h"
#include "tools/bot/View.h"

namespace engine {
class Random;
}

namespace bot {

class TapTimer {
 public:
  static constexpr float HumanSigma = 0.08f;       // a person's timing error, s (one sigma)
  static constexpr float HumanEarlyChance = 0.2f;  // a first try that jumps the gun
  static constexpr float HumanEarliest = 0.3f;     // by this much at most, s
  static constexpr float HumanLeastEarly = 0.15f;  // and at least, s

  // The hop second a press is aimed at for the skill.
  static float AimSeconds(Skill skill, const RunView& run);
  // A press before the next frame is judged nearest to the aim moved by error seconds
  // (frameTime: the frame's game time).
  static bool PressNow(Skill skill, const RunView& run, float frameTime, float error = 0.0f);
  // A person's error on a try, in seconds (negative: early): normally distributed with
  // HumanSigma; a first try (not a retry after "Too early!") is instead, one time in five,
  // 0.15 to 0.3 s early.
  static float HumanError(engine::Random& random, bool retry);
};

}  // namespace bot
