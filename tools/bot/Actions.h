// Actions: the bot's finger, and the only way it changes anything: it holds the scene's Input and
// nothing else, and feeds it pointer events between frames, as a host does with a mouse. A tap
// is a press in one frame and the release in the next, so a button sees a whole click.
#pragma once

#include "engine/math/Math.h"

namespace engine {
class Input;
}

namespace bot {

class Actions {
 public:
  explicit Actions(engine::Input& input) : _input(input) {}

  // Call once before each frame, before anything else: the release of last frame's tap goes out.
  // Returns false while that release is still to be seen (the finger is busy this frame).
  bool BeginFrame();

  // Presses at `at` now and releases there before the next frame (a press already down is
  // released first).
  void Tap(engine::Vec2 at);
  // Puts the finger down at `at` (a press already down is released first).
  void Press(engine::Vec2 at);
  // Moves the finger that is down to `to`; nothing when it is up.
  void Drag(engine::Vec2 to);
  // Lifts the finger where it is; nothing when it is up.
  void Release();

  bool pressed() const { return _pressed; }
  // A tap's release is still to go out.
  bool busy() const { return _tapReleasePending; }
  // Where the finger is (or was last).
  engine::Vec2 position() const { return _position; }

 private:
  engine::Input& _input;            // the scene's pointer, fed between frames
  bool _pressed = false;            // the finger is down
  bool _tapReleasePending = false;  // a tap's release goes out before the next frame
  engine::Vec2 _position{0.0f};     // last position fed
};

}  // namespace bot
