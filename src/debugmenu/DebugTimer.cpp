/*
 * Keeps a play-time total across launches: Start loads the stored offset and takes the game-time
 * baseline, and a repeating call then shows and saves offset plus elapsed time. Each refresh
 * writes the total, so nothing has to be saved at shutdown. Show and Hide only toggle the visuals;
 * counting goes on.
 */
#include "debugmenu/DebugTimer.h"

#include <fmt/format.h>

#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DebugMenu {

namespace {

bool IsDevelopmentBuild(const engine::Scene& scene) {
  const auto* device = scene.Get<engine::DeviceInfo>();
  return device && device->isDevelopmentBuild();
}

}  // namespace

void DebugTimer::Start() {
  if (!IsDevelopmentBuild(scene())) {
    gameObject().SetActive(false);
    return;
  }
  _totalTimeOffset = PlayerPrefsRepository::Prefs().GetFloat(PLAYER_PREFS_KEY, 0.0f);
  _startedScaledTime = scene().time().time();
  UpdateDisplay();
  scene().scheduler().InvokeRepeating(*this, RefreshInterval, RefreshInterval,
                                      [this] { UpdateDisplay(); });
}

void DebugTimer::UpdateDisplay() {
  const double t = scene().time().time() - _startedScaledTime;
  // The offset stays fixed while running, so repeated saves don't count time twice: offset 100 and
  // t 5 save 105.
  const double total = double(_totalTimeOffset) + t;
  if (timeText) timeText->SetText("Current: " + Format(t) + "\nTotal: " + Format(total));
  PlayerPrefsRepository::Prefs().SetFloat(PLAYER_PREFS_KEY, float(total));
}

std::string DebugTimer::Format(double seconds) {
  const long long s = seconds > 0.0 ? static_cast<long long>(seconds) : 0;
  const long long hours = s / 3600;
  // 7384 s gives 2 hours, 123 - 120 = 3 minutes and 4 seconds.
  const long long minutes = s / 60 - hours * 60;
  return fmt::format("{}:{:02}:{:02}", hours, minutes, s % 60);
}

void DebugTimer::Reset() {
  PlayerPrefsRepository::Prefs().DeleteKey(PLAYER_PREFS_KEY);
  // Both parts of the sum restart; otherwise the next refresh would store the old total again.
  _totalTimeOffset = 0.0f;
  _startedScaledTime = scene().time().time();
}

void DebugTimer::Show() {
  if (overlay) overlay->SetEnabled(true);
  if (timeText) timeText->SetEnabled(true);
}

void DebugTimer::Hide() {
  if (overlay) overlay->SetEnabled(false);
  if (timeText) timeText->SetEnabled(false);
}

}  // namespace DebugMenu
