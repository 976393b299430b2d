// RunPlayer: the bot in the run phase. It taps START, presses at the moment its skill aims for
// (or presses and keeps holding on the first flight's instruction, which takes the press the
// window opened with), holds the finger through the flight so the jet burns while there is fuel,
// lets go on landing and taps NEXT on the result panel. With the Human skill each try's timing
// carries a person's error, drawn from its own random source seeded with the run's seed, so a run
// repeats; a press that comes before the window is lifted and tried again. It keeps, per run, the
// longest time the runner stood still before take-off and the presses that came too early, and
// says both at the landing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "tools/bot/BotOptions.h"
#include "tools/bot/View.h"

namespace bot {

class Actions;

class RunPlayer {
 public:
  explicit RunPlayer(Skill skill, std::uint64_t seed = 1) : _skill(skill), _hand(seed) {}

  // One frame's decision and the finger's part in it.
  void Act(const View& view, Actions& actions);
  // What it is doing, for the progress lines.
  const std::string& Doing() const { return _doing; }
  // The run under way (or the last one): the longest standstill before take-off, s, and the
  // presses the window did not take.
  double LongestStandSeconds() const { return _longestStand; }
  int EarlyPresses() const { return _earlyPresses; }

 private:
  // The middle of the screen, where the finger taps and holds in the run.
  static engine::Vec2 Middle(const View& view) { return view.screen * 0.5f; }
  // The run's book: the standstill before take-off, and the line said at the landing.
  void Keep(const RunView& run, float frameTime);

  Skill _skill;                 // the judgement aimed at
  std::string _doing;           // what the last frame's decision was
  engine::Random _hand;         // the Human skill's errors
  std::optional<float> _error;  // this try's error, s; drawn when the run-up begins
  bool _retry = false;          // the next try follows a press that came too early
  double _stand = 0.0;          // the standstill under way, s
  double _longestStand = 0.0;   // the run's longest standstill before take-off, s
  int _earlyPresses = 0;        // the run's presses before the window
  bool _said = false;           // the run's line has been said
};

}  // namespace bot
