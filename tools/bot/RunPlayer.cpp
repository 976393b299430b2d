/*
 * Turns each frame's view into what the finger does in the run phase. Act updates the run's book
 * through Keep, then goes down a ladder of early returns: result panel, START, first-flight
 * prompt, runner state, and last the timed take-off press. One try spans many frames, so its error
 * and the retry flag stay in members until a refused press or a new Idling phase resets them.
 */
#include "tools/bot/RunPlayer.h"

#include <algorithm>

#include "tools/bot/Actions.h"
#include "tools/bot/BotLog.h"
#include "tools/bot/TapTimer.h"

namespace bot {

using RunGame::RunGamePlayerState;

void RunPlayer::Keep(const RunView& run, float frameTime) {
  const bool runUp = run.state == RunGamePlayerState::Running ||
                     run.state == RunGamePlayerState::Jumping ||
                     run.state == RunGamePlayerState::Landing1;
  if (run.state == RunGamePlayerState::Idling) {  // a new run phase
    _error.reset();
    _retry = false;
    _stand = _longestStand = 0.0;
    _earlyPresses = 0;
    _said = false;
  }
  if (runUp && !run.firstFlightPrompt.shown) {
    // One frame at 2% of running speed or more ends a standstill: stops of 0.3 s and then 0.1 s
    // leave 0.3 as the longest.
    _stand = run.speedRatio < 0.02f ? _stand + frameTime : 0.0;
    _longestStand = std::max(_longestStand, _stand);
  }
  if (run.state == RunGamePlayerState::Landed && !_said) {
    _said = true;
    BotLog.Info("run: stood still {:.2f} s at most before the take-off; {} press(es) too early",
                _longestStand, _earlyPresses);
  }
}

void RunPlayer::Act(const View& view, Actions& actions) {
  const RunView& run = view.run;
  Keep(run, view.frameTime);
  if (run.resultShown) {
    // The finger may still be down from the flight, so it is lifted before NEXT is tapped.
    actions.Release();
    _doing = run.resultCleared ? "stage cleared: tapping NEXT" : "goal missed: tapping NEXT";
    if (run.nextButton.shown && run.nextButton.interactable) actions.Tap(run.nextButton.centre);
    return;
  }
  if (run.startButton.shown) {
    _doing = "tapping START";
    if (run.startButton.interactable) actions.Tap(run.startButton.centre);
    return;
  }
  if (run.firstFlightPrompt.shown) {
    // The game waits for the first flight's instruction; the press on it is the take-off tap,
    // and the finger stays down to fire the jet.
    _doing = "pressing and holding the first flight's instruction";
    if (!actions.pressed()) actions.Press(run.firstFlightPrompt.centre);
    return;
  }
  switch (run.state) {
    case RunGamePlayerState::Flying:
      _doing = "flying, holding the jet";
      if (!actions.pressed()) actions.Press(Middle(view));
      return;
    case RunGamePlayerState::Landed:
      _doing = "landed";
      actions.Release();
      return;
    case RunGamePlayerState::Idling:
      _doing = "waiting for the run";
      return;
    default:
      break;
  }
  // Checked before the finger: once the tap is taken, a finger still down is a hold, not a refused
  // press.
  if (run.tapped) {
    _doing = "tapped, holding for the take-off";
    return;
  }
  _doing = std::string("running, aiming at ") + SkillName(_skill);
  // A press the judge did not take (it came before the window opened): lift, and try again.
  if (actions.pressed()) {
    actions.Release();
    ++_earlyPresses;
    // As a retry, the next error comes from the normal spread alone, without the deliberate early
    // jump.
    _retry = true;
    _error.reset();
    return;
  }
  // Drawn once per try, since a new draw each frame would let the earliest one decide the press.
  if (!_error) _error = _skill == Skill::Human ? TapTimer::HumanError(_hand, _retry) : 0.0f;
  if (TapTimer::PressNow(_skill, run, view.frameTime, *_error)) actions.Press(Middle(view));
}

}  // namespace bot
