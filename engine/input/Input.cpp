#include "engine/input/Input.h"

#include "engine/core/Scene.h"

namespace engine {

Input& Input::Of(Scene& scene) {
  return scene.Require<Input>();
}

void Input::PointerDown(Vec2 p) {
  queue_.push_back({Kind::Down, p});
}
void Input::PointerMove(Vec2 p) {
  queue_.push_back({Kind::Move, p});
}
void Input::PointerUp(Vec2 p) {
  queue_.push_back({Kind::Up, p});
}

void Input::BeforeFrame() {
  down_ = false;
  up_ = false;
  if (!pressed_) claimedByUI_ = false;
  for (const PointerEvent& e : queue_) {
    position_ = e.position;
    if (e.kind == Kind::Down && !pressed_) {
      pressed_ = true;
      down_ = true;
      pressPosition_ = e.position;
    } else if (e.kind == Kind::Up && pressed_) {
      pressed_ = false;
      up_ = true;
    }
  }
  queue_.clear();
  held_ = pressed_;
}

}  // namespace engine
