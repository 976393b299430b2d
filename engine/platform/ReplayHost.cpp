/*
 * Plays a recorded session by feeding its events back and stepping the scene as many frames as the
 * recording gives. The scene's own frame count drives the loop: the events due at that count are
 * applied first, then one step runs with the frame time last read. SIGTERM or SIGINT ends playback
 * between frames, and that path goes through the same finish as a complete one.
 */
#include "engine/platform/ReplayHost.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ReplayFile.h"
#include "engine/ui/UiSystem.h"

namespace engine::platform {

namespace {

// Does what the recording's host did for one event before its frame.
void Apply(Scene& scene, FrameLoop& loop, const ReplayEvent& e, float& frameSeconds) {
  using Kind = ReplayEvent::Kind;
  // May be null: in a scene without a UI, keyboard events are dropped.
  ui::UiSystem* const ui = scene.Get<ui::UiSystem>();
  switch (e.kind) {
    case Kind::FrameTime:
      // Kept by the caller, so it holds for the following frames until another frame time arrives.
      frameSeconds = e.seconds;
      break;
    case Kind::PointerDown:
      scene.Require<Input>().PointerDown(e.position);
      break;
    case Kind::PointerMove:
      scene.Require<Input>().PointerMove(e.position);
      break;
    case Kind::PointerUp:
      scene.Require<Input>().PointerUp(e.position);
      break;
    case Kind::Text:
      if (ui) ui->FeedText(e.text);
      break;
    case Kind::Backspace:
      if (ui) ui->FeedBackspace();
      break;
    case Kind::Enter:
      if (ui) ui->FeedEnter();
      break;
    case Kind::Size:
      loop.SetFramebufferSize(e.width, e.height);
      break;
    case Kind::Pause:
    case Kind::Resume:
      scene.SendApplicationPause(e.kind == Kind::Pause);
      break;
  }
}

}  // namespace

int RunReplay(Scene& scene, const HostOptions& options, const ReplayFile& replay) {
  // Must live as long as the loop, which polls what its handler records.
  const QuitSignals signals;
  FrameLoop loop(scene);
  loop.SetSafeAreaInsets(options.safeAreaInsets);
  loop.SetFramebufferSize(options.width, options.height);
  scene.GetOrEmplace<Input>();
  const long frames = replay.FramesToPlay();
  if (!replay.endFrame)
    Log::Warning("replay: the recorded session did not quit cleanly; playing its {} frames",
                 frames);
  float frameSeconds = 0.0f;
  size_t next = 0;
  while (scene.time().frameCount() < frames) {
    if (const int signal = QuitSignals::Received()) {
      Log::Info("replay: stopping at frame {} on {}", scene.time().frameCount(),
                QuitSignals::Name(signal));
      break;
    }
    const long frame = scene.time().frameCount();
    // `next` only moves forward, relying on the events' order. Events at frames 0, 0 and 3 are
    // applied as two before step 0 and one before step 3. Those numbered with the end frame are
    // not applied, as the loop has stopped by then.
    for (; next < replay.events.size() && replay.events[next].frame <= frame; ++next)
      Apply(scene, loop, replay.events[next], frameSeconds);
    loop.Step(frameSeconds);
  }
  Log::Info("replay: played {} frames ({:.3f} s of game time)", scene.time().frameCount(),
            scene.time().time());
  return FinishRun(options, kExitOk);
}

}  // namespace engine::platform
