/*
 * Turns the runner's events into pointer input: the tap event presses, the landing event releases,
 * and take-off fills the tank. All of this is set up in Start, before the delayed run begins.
 */
#include "content/run/RunSandboxPilot.h"

#include "content/run/SandboxFuelTank.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "rungame/RunGamePlayerController.h"

namespace content {

namespace {

// Where the finger goes down: the middle of the screen.
engine::Vec2 FingerPosition(engine::Scene& scene) {
  const engine::Screen* screen = scene.Get<engine::Screen>();
  // Without a Screen the press and release both land at the origin.
  if (!screen) return engine::Vec2(0.0f);
  return engine::Vec2(float(screen->width()), float(screen->height())) * 0.5f;
}

}  // namespace

void RunSandboxPilot::Start() {
  if (!runner) return;
  runner->ShowPlayerModel();
  engine::Scene& s = scene();
  runner->OnAllowedTapEvent.Subscribe(
      *this, [&s] { engine::Input::Of(s).PointerDown(FingerPosition(s)); });
  runner->OnFliedEvent.Subscribe(*this, [this](RunGame::TapTimingJudge judge) {
    // The capacity depends on how well the tap was timed; fuel is tested at take-off, so a pilot
    // without a tank still flies.
    if (fuel && runner) fuel->Fill(runner->GetJetDuration(judge));
  });
  runner->OnLandedEvent.Subscribe(*this,
                                  [&s] { engine::Input::Of(s).PointerUp(FingerPosition(s)); });
  engine::Ref<RunGame::RunGamePlayerController> target = runner;
  // Subscribed first, started later, so no event of the run is missed. The callback holds its own
  // Ref and tests it after the delay.
  s.scheduler().Invoke(*this, startDelay, [target] {
    if (target) target->StartRunning();
  });
}

}  // namespace content
