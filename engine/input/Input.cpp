/*
 * Queues pointer events as they are fed and folds the queue once per frame into flags that hold
 * until the next sampling. Keyboard input skips the queue and goes only to OnFed. Until
 * Installed() supplies a scene, events are numbered frame 0.
 */
#include "engine/input/Input.h"

#include "engine/core/Scene.h"

namespace engine {

Input& Input::Of(Scene& scene) {
  return scene.Require<Input>();
}

void Input::Installed(Scene& scene) {
  scene_ = &scene;
  sampledAt_ = scene.time().frameCount();
}

long Input::SamplingFrame() const {
  if (!scene_) return 0;
  // Inside a frame that has not sampled yet, frameCount() already counts it.
  const long frames = scene_->time().frameCount();
  // After sampling at count 7, an event fed at count 7, or at 8 before the next sampling, gets
  // frame 7.
  return frames > sampledAt_ ? frames - 1 : frames;
}

void Input::Feed(Kind kind, Vec2 p) {
  queue_.push_back({kind, p});
  if (OnFed.empty()) return;
  static constexpr InputEvent::Kind kinds[] = {
      InputEvent::Kind::PointerDown, InputEvent::Kind::PointerMove, InputEvent::Kind::PointerUp};
  OnFed.Invoke(InputEvent{kinds[static_cast<int>(kind)], SamplingFrame(), p, {}});
}

void Input::PointerDown(Vec2 p) {
  Feed(Kind::Down, p);
}
void Input::PointerMove(Vec2 p) {
  Feed(Kind::Move, p);
}
void Input::PointerUp(Vec2 p) {
  Feed(Kind::Up, p);
}

void Input::NoteKeyboard(InputEvent::Kind kind, std::string_view utf8) {
  if (OnFed.empty()) return;
  OnFed.Invoke(InputEvent{kind, SamplingFrame(), Vec2(0.0f), std::string(utf8)});
}

void Input::BeforeFrame() {
  if (scene_) sampledAt_ = scene_->time().frameCount();
  down_ = false;
  up_ = false;
  // Runs before the queue is folded, so a claim still holds in the frame that reports the release.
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
