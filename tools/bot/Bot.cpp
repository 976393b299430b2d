/*
 * Runs one pass per frame: look at the scene, book what is seen in the current stage record, then
 * let at most one player use the finger. Booking comes before acting and goes on while the finger
 * is busy, so no frame's time or money is lost to a tap. The first frame that shows a phase opens
 * a record; a clear, a give-up or the game quitting closes it, appends it to the report and
 * empties the current slot. Most methods therefore test that slot before using it.
 */
#include "tools/bot/Bot.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tools/bot/BotLog.h"

namespace bot {

namespace {

using RunGame::RunGamePlayerState;
using RunGame::TapTimingJudge;

const char* JudgementName(TapTimingJudge judge) {
  switch (judge) {
    case TapTimingJudge::Perfect:
      return "Perfect";
    case TapTimingJudge::Great:
      return "Great";
    case TapTimingJudge::Good:
      return "Good";
  }
  return "Perfect";
}

}  // namespace

Bot::Bot(BotOptions options, std::function<void()> kill)
    : _options(std::move(options)), _kill(std::move(kill)), _run(_options.skill, _options.seed) {
  // An empty path means no report is wanted: the stream stays closed and EndStage skips the
  // writing. The same happens when opening fails, but then the failure is remembered for
  // ReportFailed.
  if (_options.reportPath.empty()) return;
  _report.open(_options.reportPath, std::ios::out | std::ios::trunc);
  if (!_report) {
    _reportFailed = true;
    BotLog.Error("the report '{}' cannot be written", _options.reportPath);
  }
}

// Until this has run there are no eyes and no finger, and BeforeFrame returns at once.
void Bot::Installed(engine::Scene& scene) {
  _perception.emplace(scene);
  _actions.emplace(scene.GetOrEmplace<engine::Input>());
  _adCards.emplace(scene);
}

void Bot::BeforeFrame() {
  if (!_perception) return;
  ++_frame;
  const bool fingerFree = _actions->BeginFrame();
  // The counter is raised first, so planning falls on frames 6, 12, 18 and so on.
  const bool planning = _frame % PlanningFrames == 0;
  const View view = _perception->Look(planning);
  Keep(view);
  if (_finished) {
    if (fingerFree) _actions->Release();
    return;
  }
  CheckMoment(view);
  if (_playedSeconds >= _nextSay && _frame > 1 && view.full) {
    Say(view);
    // Counted from now, not from the time that was due, so a late line does not bring a burst
    // after it.
    _nextSay = _playedSeconds + _options.progressSeconds;
  }
  if (!fingerFree) return;               // a tap's release goes out this frame
  if (_adCards->Act(*_actions)) return;  // an ad or consent card is in front of the game
  if (view.run.present)
    _run.Act(view, *_actions);
  else if (view.idle.present)
    _idle.Act(view, planning, *_actions);
  for (const Purchase& p : _idle.TakePurchases()) {
    BotLog.Info("stage {}: bought {} level {} for {}", view.stage, p.item, p.level, p.price);
    if (_current) _current->purchases.push_back(p);
  }
}

// ---- the book ----

void Bot::Keep(const View& view) {
  // A frame that shows neither phase adds no time, and neither give-up limit is tested on it.
  if (!view.idle.present && !view.run.present) return;
  if (!_current) StartStage(view);
  StageRecord& stage = *_current;
  stage.gameSeconds += view.frameTime;
  _playedSeconds += view.frameTime;
  if (!view.run.present) stage.idleSeconds += view.frameTime;
  // The errand of the frame just past decided how that frame's time was spent.
  if (!view.run.present && view.idle.present && _idle.Waiting())
    stage.waitingSeconds += view.frameTime;
  // The very first balance has nothing to be compared with. Only the net change of a frame is
  // seen: from 500 to 380 the change is -120, which adds 120 to the spending.
  if (_money) {
    const long change = view.savedMoney - *_money;
    if (change > 0) stage.moneyEarned += change;
    if (change < 0) stage.moneySpent -= change;
  }
  _money = view.savedMoney;

  if (!view.run.present) {
    if (_inRun) _resultBooked = false;  // a new run phase comes with the next stage or try
    _inRun = false;
  } else {
    if (!_inRun) {
      _resultBooked = false;
      _judgement.clear();
    }
    _inRun = true;
    // The first flying frame fixes the judgement; later frames find it filled and leave it alone.
    if (_judgement.empty() && view.run.state == RunGamePlayerState::Flying)
      _judgement = JudgementName(view.run.judgement);
    // The result stays on view for more than one frame; the flag books it once. A run never seen
    // flying is booked as "none".
    if (view.run.resultShown && !_resultBooked) {
      _resultBooked = true;
      stage.distances.push_back(view.run.distance);
      stage.judgements.push_back(_judgement.empty() ? "none" : _judgement);
      BotLog.Info("stage {} run {}: {}, {:.1f} m, goal {}; money {}", stage.stage,
                  stage.distances.size(), stage.judgements.back(), view.run.distance,
                  view.run.resultCleared ? "passed" : "missed", view.savedMoney);
      // This empties _current, which leaves the `stage` reference dangling; the code below must
      // test _current again.
      if (view.run.resultCleared) EndStage(true);
    }
  }
  // Game time stands still behind a card nobody closes, so real time is counted as well.
  const double wallSeconds =
      _current ? std::chrono::duration<double>(std::chrono::steady_clock::now() - _stageWallStart)
                     .count()
               : 0.0;
  if (_current && wallSeconds > _options.stageGiveUpWallSeconds) {
    BotLog.Warning("stage {} is not cleared after {:.0f} seconds of real time; giving up",
                   _current->stage, wallSeconds);
    _gaveUp = true;
    EndStage(false);
  }
  if (_current && _current->gameSeconds > _options.stageGiveUpSeconds) {
    BotLog.Warning("stage {} is not cleared after {:.0f} game seconds; giving up", _current->stage,
                   _current->gameSeconds);
    _gaveUp = true;
    EndStage(false);
  }
}

void Bot::StartStage(const View& view) {
  _current.emplace();
  _current->stage = view.stage;
  _stageWallStart = std::chrono::steady_clock::now();
  BotLog.Info("stage {} begins", view.stage);
}

void Bot::EndStage(bool cleared) {
  if (!_current) return;
  StageRecord& stage = *_current;
  stage.cleared = cleared;
  stage.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - _stageWallStart).count();
  if (cleared)
    BotLog.Info(
        "stage {} cleared: {:.1f} game seconds ({:.1f} idle), {} run(s), {:.3f} s of real "
        "time",
        stage.stage, stage.gameSeconds, stage.idleSeconds, stage.distances.size(),
        stage.wallSeconds);
  if (_report.is_open()) {
    _report << stage.ToJson().dump() << '\n';
    _report.flush();
    // Tested after the flush, because a buffered line may fail only when it is really written. The
    // error is logged once, however many stages follow.
    if (!_report) {
      if (!_reportFailed) BotLog.Error("the report '{}' cannot be written", _options.reportPath);
      _reportFailed = true;
    }
  }
  _stages.push_back(std::move(stage));
  _current.reset();
  // A limit of zero or less plays on without end; a stage that was not cleared ends the play
  // whatever the limit.
  if (!cleared || (_options.stages > 0 && int(_stages.size()) >= _options.stages)) {
    _finished = true;
    if (_actions) _actions->Release();
  }
}

// Keep still runs after the last stage and may open a record for the next one; the _finished test
// stops that from being reported as a failure.
void Bot::EndUnfinishedStage() {
  if (_current && !_finished) EndStage(false);
}

void Bot::Say(const View& view) {
  if (view.run.present) {
    BotLog.Info("{:7.1f} s  stage {} run: {}; {:.1f} m; money {}", _playedSeconds, view.stage,
                _run.Doing(), view.run.distance, view.money);
    return;
  }
  if (!view.idle.present) return;
  // The goal fields hold what is still missing, so the total is charged plus goal: 3 charged with
  // 7 to go reads 3/10.
  const IdleView& idle = view.idle;
  BotLog.Info(
      "{:7.1f} s  stage {} idle: {}; goal red {}/{} yellow {}/{}; carrying {} red {} yellow; money "
      "{}",
      _playedSeconds, view.stage, _idle.Doing().empty() ? "looking around" : _idle.Doing(),
      idle.chargedRed, idle.chargedRed + idle.goalRed, idle.chargedYellow,
      idle.chargedYellow + idle.goalYellow, idle.carriedRed, idle.carriedYellow, view.money);
}

void Bot::CheckMoment(const View& view) {
  if (!_options.killAt || _momentReached || !view.full) return;
  const Moment& m = *_options.killAt;
  if (view.stage != m.stage) return;
  bool reached = false;
  if (m.phase == Moment::Phase::Idle && view.idle.present && !view.run.present &&
      !view.idle.stageCleared) {
    const bool held = view.idle.chargedRed + view.idle.chargedYellow > 0;
    // An emptied goal starts the wait afresh. The wait runs on the stage's idle seconds: oil first
    // held at 20.0 brings the moment at 31.0.
    if (!held) _goalHeldSince.reset();
    if (held && !_goalHeldSince) _goalHeldSince = _current ? _current->idleSeconds : 0.0;
    reached =
        _goalHeldSince && _current && _current->idleSeconds - *_goalHeldSince >= IdleMomentDelay;
  }
  if (m.phase == Moment::Phase::Flight && view.run.present &&
      view.run.state == RunGamePlayerState::Flying && view.run.distance > 5.0)
    reached = true;
  if (!reached) return;
  // Set before the kill, so a callback that returns is not called again on the next frame.
  _momentReached = true;
  BotLog.Info("stage {} {}: the moment to be killed at (goal red {} yellow {}, money {})", m.stage,
              m.phase == Moment::Phase::Idle ? "idle" : "in flight", view.idle.chargedRed,
              view.idle.chargedYellow, view.savedMoney);
  if (_kill) _kill();
}

}  // namespace bot
