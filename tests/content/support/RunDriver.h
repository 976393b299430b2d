// RunDriver: the game scene started straight in the run phase, as after a stage clear saved and
// the game closed: a saved record (changed by the caller) with the run phase next, then a scene
// reload. It plays the run through the pointer: the START button, a tap at the Perfect window (or
// on the first flight's instruction), the finger held through the flight, the result panel's NEXT
// button.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/Helper.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"

namespace testing_support {

class RunDriver {
 public:
  // With startInRun false the game starts as saved, in the idle phase with its start panel
  // closed, and the caller plays into the run phase.
  explicit RunDriver(std::function<void(Store::PermanentStore&)> saved = nullptr,
                     bool startInRun = true)
      : idle(
            [saved, startInRun](Store::PermanentStore& store) {
              if (saved) saved(store);
              if (!startInRun) return;
              store.nextGamePhase = GamePhase::Run;
              store.Save(false);
            },
            !startInRun) {
    if (!startInRun) return;
    Helper::Reload(idle.scene);
    idle.Frames(2);  // the reload, then the first frame of the run phase
  }

  engine::Scene& scene() { return idle.scene; }
  RunGame::RunGameController& Run() { return *RunGame::RunGameController::Instance(); }
  RunGame::RunGamePlayerController& Runner() { return *Run().playerController; }
  Store::PermanentStore& store() { return idle.store(); }
  void Frames(int n) { idle.Frames(n); }
  bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
    return idle.StepUntil(done, maxSeconds);
  }

  // A press and a release of the finger at the middle of rect, a frame each.
  void Tap(engine::ui::RectTransform& rect) {
    const engine::Rect r = rect.screenRect();
    Tap(engine::Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  }
  void Tap(const engine::Vec2& at) {
    engine::Input& input = engine::Input::Of(scene());
    input.PointerDown(at);
    Frames(1);
    input.PointerUp(at);
    Frames(1);
  }
  engine::Vec2 ScreenMiddle() {
    const engine::Screen& screen = *scene().Get<engine::Screen>();
    return {screen.width() * 0.5f, screen.height() * 0.5f};
  }
  void TapStart() { Tap(*Run().gameStartPanel->startButton); }
  // The result panel's NEXT button.
  engine::ui::RectTransform& NextButton() {
    for (auto* rect :
         Run().gameClearPanel->gameObject().GetComponentsInChildren<engine::ui::RectTransform>(
             true))
      if (rect->gameObject().name() == "NextButton") return *rect;
    throw std::logic_error("the result panel has no NextButton");
  }
  bool ResultShown() { return Run().gameClearPanel->gameObject().activeSelf(); }

  // Presses at the Perfect window and holds the finger until the landing. False on time-out.
  bool FlyPerfect() {
    RunGame::RunGamePlayerController& runner = Runner();
    if (!StepUntil([&] { return runner.CanTakeOff(); }, 10.0f)) return false;
    if (runner.TapTiming() != RunGame::TapTimingJudge::Perfect) return false;
    engine::Input& input = engine::Input::Of(scene());
    input.PointerDown(ScreenMiddle());
    const bool landed = StepUntil(
        [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Landed; }, 20.0f);
    input.PointerUp(ScreenMiddle());
    Frames(1);
    return landed;
  }
  // Waits for the result panel after a landing.
  bool WaitForResult() {
    return StepUntil([&] { return ResultShown(); }, 5.0f);
  }

  SandboxDriver idle;  // the scene, its store and its finger
};

}  // namespace testing_support
