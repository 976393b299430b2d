// SaveNotice: the short notice a host shows over the game while progress cannot be saved —
// "Progress can't be saved: <reason>" in a dark box across the top of the screen, for
// kShownSeconds of real time. It appears once when saving starts failing, not again at every
// failed save while saving keeps failing; after a save that works, a new failure shows it again.
// Drawn by the engine UI as a screen-space canvas above the game's own (so the scene needs a
// UiSystem to draw it); it catches no touches, and play goes on underneath.
// Depends on engine/core and engine/ui.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {
class Text;
}

namespace engine::platform {

class SaveNotice {
 public:
  static constexpr double kShownSeconds = 6.0;  // how long the notice stays, unscaled seconds

  explicit SaveNotice(Scene& scene) : scene_(scene) {}

  // Called once a frame with why saving fails at the moment (empty while saves work).
  void Update(std::string_view failure);
  // The text on the screen now, empty while the notice is hidden.
  std::string shownText() const;

 private:
  void Show(std::string_view failure);
  // Makes the notice's canvas, box and text (hidden) in the scene.
  void Build();

  Scene& scene_;          // where the notice is drawn
  Ref<GameObject> root_;  // the notice's canvas, made at the first failure
  Ref<ui::Text> text_;    // the notice's text
  bool failing_ = false;  // the last failure given was not empty
  double hideAt_ = 0.0;   // unscaled time at which the shown notice goes away
};

}  // namespace engine::platform
