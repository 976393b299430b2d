#include "engine/platform/WindowedHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/GlfwWindow.h"
#include "engine/platform/HostOverlay.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SaveNotice.h"
#include "engine/platform/SpeedSteps.h"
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
  loop.SetSafeAreaInsets(options.safeAreaInsets);
  const glm::ivec2 size = window->framebufferSize();
  loop.SetFramebufferSize(size.x, size.y);
  scene.GetOrEmplace<Input>();

  // The development overlay, when there is one, sees the input first while it is open and keeps
  // from the game the presses it wants; a press the game got stays the game's until released.
  HostOverlay* const overlay = options.overlay;
  loop.SetOverlay(overlay);
  const auto overlayOpen = [overlay] { return overlay && overlay->open(); };
  const auto overlayTyping = [overlay] {
    return overlay && overlay->open() && overlay->WantsKeyboard();
  };
  bool gamePress = false;  // the press now held went to the game

  GlfwWindow::Callbacks callbacks;
  callbacks.pointerDown = [&scene, &gamePress, overlay, overlayOpen](Vec2 p) {
    if (overlayOpen()) {
      overlay->PointerButton(true, p);
      if (overlay->WantsPointer(p)) return;
    }
    gamePress = true;
    scene.Require<Input>().PointerDown(p);
  };
  callbacks.pointerMove = [&scene, &gamePress](Vec2 p) {
    if (gamePress) scene.Require<Input>().PointerMove(p);
  };
  callbacks.pointerUp = [&scene, &gamePress, overlay, overlayOpen](Vec2 p) {
    if (overlayOpen()) overlay->PointerButton(false, p);
    if (!gamePress) return;
    gamePress = false;
    scene.Require<Input>().PointerUp(p);
  };
  callbacks.framebufferSize = [&loop](int w, int h) { loop.SetFramebufferSize(w, h); };
  callbacks.paused = [&scene](bool paused) { scene.SendApplicationPause(paused); };
  callbacks.text = [&scene, overlay, overlayTyping](const std::string& utf8) {
    if (overlayTyping()) {
      overlay->TextTyped(utf8);
      return;
    }
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedText(utf8);
  };
  callbacks.backspace = [&scene, overlayTyping] {
    if (overlayTyping()) return;  // the overlay has it through the key callback
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedBackspace();
  };
  callbacks.enter = [&scene, overlayTyping] {
    if (overlayTyping()) return;
    if (auto* ui = scene.Get<ui::UiSystem>()) ui->FeedEnter();
  };
  callbacks.hover = [overlay, overlayOpen](Vec2 p) {
    if (overlayOpen()) overlay->PointerMoved(p);
  };
  callbacks.scroll = [overlay, overlayOpen](float lines) {
    if (overlayOpen()) overlay->Scrolled(lines);
  };
  callbacks.key = [overlay](Key key, bool down, KeyModifiers modifiers) {
    if (overlay) overlay->KeyEvent(key, down, modifiers);
  };
  window->SetCallbacks(std::move(callbacks));

  FramePacer pacer;
  SaveNotice notice(scene);
  double last = window->Now();
  double carried = 0.0;  // frame time not yet stepped, under one frameTimeStep
  SpeedSteps speedSteps(options.speed);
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
    double measured = std::clamp(now - last, 0.0, 1.0);
    last = now;
    if (options.frameTimeStep > 0.0) {
      measured += carried;
      const double stepped = std::floor(measured / options.frameTimeStep) * options.frameTimeStep;
      carried = measured - stepped;
      measured = stepped;
    }
    // The host's speed runs more (or fewer) steps of the real frame time, not longer ones, so
    // the game's frame rate and its governor read as in normal play.
    const float dt = float(measured);
    for (int step = speedSteps.Next(); step > 0; --step)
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
  if (overlay) overlay->ReleaseGpuResources();
  return code;
}

}  // namespace engine::platform
