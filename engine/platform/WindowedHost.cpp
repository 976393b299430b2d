#include "engine/platform/WindowedHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/GlfwWindow.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SaveNotice.h"
#include "engine/ui/UiSystem.h"

namespace engine::platform {

int RunWindowed(Scene& scene, const HostOptions& options) {
  const QuitSignals signals;
  std::string whyNot;
  std::unique_ptr<GlfwWindow> window =
      GlfwWindow::Open(options.width, options.height, options.title, whyNot);
  if (!window) {
    Log::Error("window: {}", whyNot);
    return kExitNoWindow;
  }
  FrameLoop loop(scene);
  const glm::ivec2 size = window->framebufferSize();
  loop.SetFramebufferSize(size.x, size.y);
  scene.GetOrEmplace<Input>();

  GlfwWindow::Callbacks callbacks;
  callbacks.pointerDown = [&scene](Vec2 p) { scene.Require<Input>().PointerDown(p); };
  callbacks.pointerMove = [&scene](Vec2 p) { scene.Require<Input>().PointerMove(p); };
  callbacks.pointerUp = [&scene](Vec2 p) { scene.Require<Input>().PointerUp(p); };
  callbacks.framebufferSize = [&loop](int w, int h) { loop.SetFramebufferSize(w, h); };
  callbacks.paused = [&scene](bool paused) { scene.SendApplicationPause(paused); };
  callbacks.text = [&scene](const std::string& utf8) {
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedText(utf8);
  };
  callbacks.backspace = [&scene] {
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedBackspace();
  };
  callbacks.enter = [&scene] {
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedEnter();
  };
  window->SetCallbacks(std::move(callbacks));

  FramePacer pacer;
  SaveNotice notice(scene);
  double last = window->Now();
  while (!window->shouldClose()) {
    if (const int signal = QuitSignals::Received()) {
      Log::Info("window: quitting on {}", QuitSignals::Name(signal));
      break;
    }
    window->PollEvents();
    if (options.saveFailure) notice.Update(options.saveFailure());
    if (options.maxFrames >= 0 && loop.frames() >= options.maxFrames) break;
    if (options.runUntilGameTime >= 0.0 && scene.time().time() >= options.runUntilGameTime) break;
    const double now = window->Now();
    // A stall (debugger, window drag) counts as one long frame, which the scene cuts itself.
    // The host's speed scales the frame time the scene gets, not the game's own time scale.
    const float dt = float(std::clamp(now - last, 0.0, 1.0) * options.speed);
    last = now;
    loop.Step(dt);
    loop.Draw(*window);
    if (options.quitRequested && options.quitRequested()) break;
    double wait = pacer.NextWait(window->Now(), scene.time().targetFrameRate());
    // Minimised, nothing is swapped and vsync no longer paces: do not spin.
    if (loop.width() <= 0 || loop.height() <= 0) wait = std::max(wait, 1.0 / 30.0);
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  const int code = FinishRun(options, kExitOk);
  window->MakeCurrent();
  scene.ReleaseGpuResources();
  return code;
}

}  // namespace engine::platform
