// InputEvent: one piece of input as it was fed to the scene — a pointer event or keyboard text
// for the UI — with the frame that sees it. Input tells its watchers (a session recorder) of
// every one; a replay feeds them back before the same frames.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Text, Backspace, Enter };

  Kind kind = Kind::PointerDown;  // what happened
  long frame = 0;    // the frame that samples it: Time::frameCount() before that frame steps
  Vec2 position{0};  // pointer events: screen pixels, origin bottom-left
  std::string text;  // Text: the UTF-8 typed
};

}  // namespace engine
