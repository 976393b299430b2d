// DebugMenu::DebugTimer: the play-timer overlay of development builds — the play time since the
// app started and the play time summed over every launch, refreshed every 0.1 s of game time.
// The sum is kept as a float in the preference store under "DebugTimer__TotalTime". In a release
// build the overlay removes itself at start.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace DebugMenu {

class DebugTimer : public engine::Behaviour {
 public:
  static constexpr const char* PLAYER_PREFS_KEY = "DebugTimer__TotalTime";  // the stored total
  static constexpr float RefreshInterval = 0.1f;  // seconds of game time between refreshes

  engine::Ref<engine::ui::Image> overlay;  // the backing plate
  engine::Ref<engine::ui::Text> timeText;  // "Current: ...\nTotal: ..."

  void Show();
  void Hide();
  // Forgets the stored total and starts counting from now.
  void Reset();
  // Shows both times and writes the total back to the preference store.
  void UpdateDisplay();

  // Whole seconds as "h:mm:ss" (hours not zero-filled): 3725 -> "1:02:05".
  static std::string Format(double seconds);

 protected:
  void Start() override;

 private:
  double _startedScaledTime = 0.0;  // game time when counting began, seconds
  float _totalTimeOffset = 0.0f;    // the total of earlier launches, seconds
};

}  // namespace DebugMenu
