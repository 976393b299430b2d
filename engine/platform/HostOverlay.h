// HostOverlay: a development tool that a host draws over the game in its window (the inspector).
// The host hands it every key, so a key can open it; while it is open, the host also feeds it the
// pointer, the wheel and typed text, keeps from the game the presses the overlay wants, and lets
// it draw after the game and before the frame is shown. While it is closed the host only reads
// the open flag once a frame and calls nothing else.
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/platform/Key.h"

namespace engine::platform {

class HostOverlay {
 public:
  virtual ~HostOverlay() = default;

  // Shown and taking input; a plain flag, so a closed overlay costs the host one test a frame.
  bool open() const { return open_; }

  // A key went down (true) or up; may open or close the overlay.
  virtual void KeyEvent(Key key, bool down, KeyModifiers modifiers) = 0;

  // ---- while open ----
  // The cursor, in framebuffer pixels from the bottom-left corner.
  virtual void PointerMoved(Vec2 position) = 0;
  // The primary button went down (true) or up at a position.
  virtual void PointerButton(bool down, Vec2 position) = 0;
  // The wheel turned; positive is away from the person, in lines.
  virtual void Scrolled(float lines) = 0;
  virtual void TextTyped(std::string_view utf8) = 0;
  // A press at this position belongs to the overlay (the game must not see it).
  virtual bool WantsPointer(Vec2 position) const = 0;
  // Typed text and editing keys belong to the overlay (a text field of it has the focus).
  virtual bool WantsKeyboard() const = 0;
  // Builds one frame and draws it over the bound framebuffer of width x height pixels;
  // frameSeconds is the real time since the previous frame.
  virtual void Draw(int width, int height, float frameSeconds) = 0;

  // The GL context is about to go: free what was made in it.
  virtual void ReleaseGpuResources() = 0;

 protected:
  void SetOpenFlag(bool value) { open_ = value; }

 private:
  bool open_ = false;  // shown and taking input
};

}  // namespace engine::platform
