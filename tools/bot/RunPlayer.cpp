#include "tools/bot/RunPlayer.h"

#include "tools/bot/Actions.h"
#include "tools/bot/TapTimer.h"

namespace bot {

using RunGame::RunGamePlayerState;

void RunPlayer::Act(const View& view, Actions& actions) {
  const RunView& run = view.run;
  if (run.resultShown) {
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
    // The game waits for the first flight's instruction; the tap on it is the take-off tap.
    _doing = "tapping the first flight's instruction";
    actions.Tap(run.firstFlightPrompt.centre);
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
  if (run.tapped) {
    _doing = "tapped, holding for the take-off";
    return;
  }
  _doing = std::string("running, aiming at ") + SkillName(_skill);
  // A press the judge did not take (it came before the window opened): lift, and try again.
  if (actions.pressed()) {
    actions.Release();
    return;
  }
  if (TapTimer::PressNow(_skill, run, view.frameTime)) actions.Press(Middle(view));
}

}  // namespace bot
