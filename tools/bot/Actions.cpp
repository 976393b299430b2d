/*
 * Feeds pointer events to the scene's Input, remembering the finger's last state so that repeated
 * releases and unmoved drags send nothing.
 */
#include "tools/bot/Actions.h"

#include "engine/input/Input.h"

namespace bot {

bool Actions::BeginFrame() {
  if (!_tapReleasePending) return true;
  _tapReleasePending = false;
  Release();
  return false;
}

void Actions::Tap(engine::Vec2 at) {
  Press(at);
  _tapReleasePending = true;
}

void Actions::Press(engine::Vec2 at) {
  // Goes first because the old press must be lifted at the old _position, overwritten below.
  Release();
  _input.PointerDown(at);
  _pressed = true;
  _position = at;
}

void Actions::Drag(engine::Vec2 to) {
  if (!_pressed || to == _position) return;
  _input.PointerMove(to);
  _position = to;
}

void Actions::Release() {
  if (!_pressed) return;
  _input.PointerUp(_position);
  _pressed = false;
}

}  // namespace bot
