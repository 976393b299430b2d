/*
 * Steps the scene in a loop without waiting, so game time runs as fast as the machine allows. Each
 * pass checks the signal, the frame limit and the time limit before its step, and the picture, the
 * host's quit request and the stall guard after it. Every way out of the loop leads to the picture
 * still owed, if any, and then to FinishRun, which settles the exit code.
 */
#include "engine/platform/HeadlessHost.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SaveNotice.h"

namespace engine::platform {

namespace {

// Writes the picture of the scene's current state; false when writing failed.
bool TakeScreenshot(Scene& scene, const HostOptions& options) {
  HeadlessGraphics& graphics = HeadlessGraphics::Of(scene);
  // Missing EGL counts as success, so such a run can still end with kExitOk.
  if (!graphics.available()) return true;  // warned once when the context was looked for
  const std::vector<std::uint8_t> pixels = graphics.Capture(options.width, options.height);
  if (pixels.empty()) {
    Log::Error("screenshot: the frame could not be drawn");
    return false;
  }
  if (!WritePng(options.screenshotPath, options.width, options.height, pixels)) return false;
  Log::Info("screenshot: wrote '{}' at game time {:.3f}", options.screenshotPath,
            scene.time().time());
  return true;
}

}  // namespace

int FinishRun(const HostOptions& options, int code) {
  // onQuit runs first because saveFailure is then asked how that last save went. A failure
  // replaces the code passed in: kExitScreenshotFailed (1) becomes kExitSaveFailed (3).
  if (options.onQuit) options.onQuit();
  const std::string failure = options.saveFailure ? options.saveFailure() : std::string();
  if (failure.empty()) return code;
  Log::Error("quit: progress could not be saved: {}", failure);
  return kExitSaveFailed;
}

int RunHeadless(Scene& scene, const HostOptions& options) {
  const QuitSignals signals;
  SaveNotice notice(scene);
  FrameLoop loop(scene);
  loop.SetSafeAreaInsets(options.safeAreaInsets);
  loop.SetFramebufferSize(options.width, options.height);
  const bool wantsShot = !options.screenshotPath.empty();
  const bool limited = options.maxFrames >= 0 || options.runUntilGameTime >= 0.0;
  if (wantsShot) HeadlessGraphics::Of(scene);  // look for EGL up front, warn once if absent
  bool shot = false;
  bool shotOk = true;

  for (;;) {
    if (const int signal = QuitSignals::Received()) {
      Log::Info("headless: quitting on {}", QuitSignals::Name(signal));
      break;
    }
    if (options.saveFailure) notice.Update(options.saveFailure());
    // Tested before the step, so maxFrames = 0 steps nothing; a picture asked for is still taken
    // after the loop.
    if (options.maxFrames >= 0 && loop.frames() >= options.maxFrames) break;
    const float dt = FrameLoop::FixedFrameTime(scene.time().targetFrameRate());
    // Half a frame of slack: accumulated float steps land just below round times.
    if (options.runUntilGameTime >= 0.0 &&
        scene.time().time() >= options.runUntilGameTime - dt * 0.5)
      break;
    loop.Step(dt);
    if (wantsShot && !shot && options.screenshotAt >= 0.0 &&
        scene.time().time() >= options.screenshotAt - dt * 0.5) {
      shotOk = TakeScreenshot(scene, options);
      shot = true;
      // Without a frame or time limit the picture is the run's purpose, so it ends here.
      if (!limited) break;
    }
    if (options.quitRequested && options.quitRequested()) break;
    // A paused game (time scale 0) never reaches a game time; give up after ten minutes of
    // unscaled time.
    const double goal =
        std::max(options.runUntilGameTime, wantsShot && !shot ? options.screenshotAt : -1.0);
    // The goal is the later of the time limit and a picture still to be taken. For a goal of 10
    // the run gives up past 610 unscaled seconds; with neither set it is -1 and this check is off.
    if (goal >= 0.0 && scene.time().unscaledTime() > goal + 600.0) {
      Log::Warning("headless: game time stands at {:.3f} and does not reach {:.3f}; stopping",
                   scene.time().time(), goal);
      break;
    }
  }
  // Reached when no picture time was given or the run ended before it.
  if (wantsShot && !shot) {
    if (options.screenshotAt >= 0.0)
      Log::Warning(
          "screenshot: the run ended at game time {:.3f}, before {:.3f}; taking the last frame",
          scene.time().time(), options.screenshotAt);
    shotOk = TakeScreenshot(scene, options);
  }
  return FinishRun(options, shotOk ? kExitOk : kExitScreenshotFailed);
}

}  // namespace engine::platform
