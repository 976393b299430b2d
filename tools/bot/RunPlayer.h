// RunPlayer: the bot in the run phase. It taps START, presses at the moment its skill aims for
// (or on the first flight's instruction, which takes the tap the window opened with), holds the
// finger through the flight so the jet burns while there is fuel, lets go on landing and taps
// NEXT on the result panel.
#pragma once

#include <string>

#include "tools/bot/BotOptions.h"
#include "tools/bot/View.h"

namespace bot {

class Actions;

class RunPlayer {
 public:
  explicit RunPlayer(Skill skill) : _skill(skill) {}

  // One frame's decision and the finger's part in it.
  void Act(const View& view, Actions& actions);
  // What it is doing, for the progress lines.
  const std::string& Doing() const { return _doing; }

 private:
  // The middle of the screen, where the finger taps and holds in the run.
  static engine::Vec2 Middle(const View& view) { return view.screen * 0.5f; }

  Skill _skill;        // the judgement aimed at
  std::string _doing;  // what the last frame's decision was
};

}  // namespace bot
