#include "engine/services/Haptics.h"

namespace engine {

void Haptics::Vibrate(std::int64_t milliseconds) {
  // The request is recorded for the game's tests and tools; a device with a motor feels it too.
  const std::int64_t duration = milliseconds < 0 ? 0 : milliseconds;
  requests_.push_back(duration);
  if (motor_) motor_(duration);
}

void Haptics::ClearRecord() {
  requests_.clear();
  defaultVibrations_ = 0;
}

}  // namespace engine
