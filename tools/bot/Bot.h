// Bot: a player made of input only (--autoplay). Installed on the game's scene as a system that
// runs before the pointer is sampled, it looks at the game each frame (Perception), decides as a
// player would (IdlePlayer in the idle phase, RunPlayer in the run) and acts only through the
// pointer (Actions). Beside playing it keeps the book of each stage — game and wall time, runs,
// distances, judgements, money, purchases — writes it as one JSON line per stage to the report,
// and says every few game seconds what it does. An ad or consent card in front of the game it
// answers as a player does (AdCardPlayer). It stops after its stages, or gives a stage up when it
// is not cleared in a long game time or a long real time. The scene reloads at every stage and run;
// the system stays and finds the new scene's objects again.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "tools/bot/Actions.h"
#include "tools/bot/AdCardPlayer.h"
#include "tools/bot/BotOptions.h"
#include "tools/bot/IdlePlayer.h"
#include "tools/bot/Perception.h"
#include "tools/bot/RunPlayer.h"
#include "tools/bot/StageRecord.h"

namespace bot {

class Bot : public engine::SceneSystem {
 public:
  static constexpr int PlanningFrames = 6;  // frames between two fresh plans (0.2 s)
  // Crash tests: how long after the goal first holds oil the idle moment comes, game seconds —
  // past the next flushing autosave (every ten seconds).
  static constexpr double IdleMomentDelay = 11.0;

  // kill runs at options.killAt (crash tests); unset, reaching the moment only logs it.
  explicit Bot(BotOptions options, std::function<void()> kill = nullptr);

  // Before Input samples the pointer, so what the bot does is seen in the same frame.
  int Order() const override { return engine::SystemOrder::Input - 1; }
  void Installed(engine::Scene& scene) override;
  void BeforeFrame() override;

  // The stages are played (or one was given up) and the last tap is out.
  bool Finished() const { return _finished && (!_actions || !_actions->busy()); }
  // A stage was not cleared in time.
  bool GaveUp() const { return _gaveUp; }
  // The report could not be written to.
  bool ReportFailed() const { return _reportFailed; }
  // Every stage ended so far, in order.
  const std::vector<StageRecord>& Stages() const { return _stages; }
  // The stage under way, if any.
  const StageRecord* CurrentStage() const { return _current ? &*_current : nullptr; }
  // Ends the stage under way as not cleared (the game is quitting).
  void EndUnfinishedStage();

 private:
  void Keep(const View& view);
  void StartStage(const View& view);
  void EndStage(bool cleared);
  void Say(const View& view);
  void CheckMoment(const View& view);

  BotOptions _options;                    // how to play
  std::function<void()> _kill;            // the crash tests' kill
  std::optional<Perception> _perception;  // its eyes
  std::optional<Actions> _actions;        // its finger
  std::optional<AdCardPlayer> _adCards;   // closes ad cards, accepts consent
  IdlePlayer _idle;                       // the idle phase's errands
  RunPlayer _run;                         // the run phase's taps
  long _frame = 0;                        // frames seen
  bool _finished = false;                 // done playing
  bool _gaveUp = false;                   // a stage was not cleared in time
  // ---- the book ----
  std::ofstream _report;                                  // the report's lines
  bool _reportFailed = false;                             // writing the report failed
  std::vector<StageRecord> _stages;                       // stages ended
  std::optional<StageRecord> _current;                    // the stage under way
  std::chrono::steady_clock::time_point _stageWallStart;  // when it began, real time
  double _playedSeconds = 0.0;                            // game time since the bot began
  double _nextSay = 0.0;                 // the next progress line's time (of _playedSeconds)
  std::optional<long> _money;            // the saved money last frame
  bool _resultBooked = false;            // this run phase's result is in the book
  std::string _judgement;                // the take-off judgement of the run under way
  bool _inRun = false;                   // the last frame was in the run phase
  std::optional<double> _goalHeldSince;  // crash tests: when the goal first held oil, idle time
  bool _momentReached = false;           // crash tests: the moment came
};

}  // namespace bot
