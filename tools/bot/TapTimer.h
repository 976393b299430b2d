// TapTimer: when to press for the take-off judgement the bot aims at. The judge looks at the
// hop's clock (seconds into the hop at the running speed) in the fixed steps of the frame that
// sees the press, so the press goes out one frame ahead of the moment aimed at: Perfect at the
// hop's end (the Perfect window's middle), Great in the middle of the Great window after it, Good
// once the judge window shows Good. A runner that has braked to a stop is tapped at once.
#pragma once

#include "tools/bot/BotOptions.h"
#include "tools/bot/View.h"

namespace bot {

class TapTimer {
 public:
  // The hop second a press is aimed at for the skill.
  static float AimSeconds(Skill skill, const RunView& run);
  // A press before the next frame is judged nearest to the aim (frameTime: the frame's game time).
  static bool PressNow(Skill skill, const RunView& run, float frameTime);
};

}  // namespace bot
