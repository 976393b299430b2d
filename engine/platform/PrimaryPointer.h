// PrimaryPointer: turns a browser's touches and mouse into the game's one pointer (Input). The
// first touch that goes down is the pointer until it lifts; other fingers are ignored meanwhile,
// and so is the mouse. A drag that leaves the screen ends there as a release, and a cancelled
// touch (or a lost focus) releases where the pointer was. Positions are screen pixels from the
// bottom-left corner, as Input takes them. Depends on engine/input.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {
class Input;
}

namespace engine::platform {

class PrimaryPointer {
 public:
  // The id the mouse uses; touches use the browser's touch identifiers.
  static constexpr int kMouse = -1;

  explicit PrimaryPointer(Input& input) : input_(input) {}

  // A touch (or the mouse button) went down at `position`.
  void Press(int id, Vec2 position);
  // It moved to `position` on a screen of `screenSize` pixels; outside it, the press ends there.
  void Move(int id, Vec2 position, Vec2 screenSize);
  // It lifted at `position`.
  void Release(int id, Vec2 position);
  // The press ends where the pointer was (a cancelled touch, a hidden page, a lost focus).
  void Cancel();
  // The id of the press held now, if any.
  std::optional<int> held() const { return held_; }

 private:
  Input& input_;             // where the pointer's events go
  std::optional<int> held_;  // the touch (or kMouse) that is the pointer now
  Vec2 last_{0.0f, 0.0f};    // where the held pointer was last
};

}  // namespace engine::platform
