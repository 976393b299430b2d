// FrameLoop: the one frame loop every host drives (windowed, headless, and a browser's
// main-loop callback): keeps the scene's Screen at the framebuffer size (and its safe area at
// what the host's edge cuts leave of it), steps the scene by
// the frame time, and draws it into a GL context when there is one. Nothing here blocks or
// reads a clock; hosts decide the frame time and the pacing. A development overlay, when one is
// set and open, draws over the game before the frame is shown.
#pragma once

#include "engine/platform/HostOptions.h"

namespace engine {
class Scene;
}

namespace engine::platform {

class GlContext;
class HostOverlay;

class FrameLoop {
 public:
  explicit FrameLoop(Scene& scene);

  // The framebuffer size; the scene's Screen follows it, its safe area cut by the insets.
  void SetFramebufferSize(int width, int height);
  // The pixels cut off at each edge (a notch, a home bar), kept through later size changes.
  void SetSafeAreaInsets(const ScreenInsets& insets);
  int width() const { return width_; }
  int height() const { return height_; }

  // One frame of game logic (Scene::Step).
  void Step(float frameSeconds);
  // Draws the scene into the context's default framebuffer (then the overlay, if open) and
  // shows it.
  void Draw(GlContext& context);
  // The overlay drawn over the game while it is open (not owned; nullptr for none).
  void SetOverlay(HostOverlay* overlay) { overlay_ = overlay; }
  long frames() const { return frames_; }
  // The frame time the headless host steps with: one frame at the target rate (30 when -1).
  static float FixedFrameTime(int targetFrameRate);

 private:
  Scene& scene_;                    // the game
  int width_ = 540;                 // framebuffer pixels
  int height_ = 960;                // framebuffer pixels
  long frames_ = 0;                 // frames stepped
  float lastFrameSeconds_ = 0.0f;   // the time of the last Step, for the overlay
  HostOverlay* overlay_ = nullptr;  // development overlay; not owned
  ScreenInsets insets_;             // cut off the framebuffer's edges for the safe area
};

}  // namespace engine::platform
