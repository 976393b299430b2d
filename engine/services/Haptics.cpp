#include "engine/services/Haptics.h"

namespace engine {

void Haptics::Vibrate(std::int64_t milliseconds) {
  // The desktop has no vibrator to drive; the request is what matters to the game and its tests.
  requests_.push_back(milliseconds < 0 ? 0 : milliseconds);
}

void Haptics::ClearRecord() {
  requests_.clear();
  defaultVibrations_ = 0;
}

}  // namespace engine
