// WebDevice: what the browser tells of the phone the page runs on: whether it can vibrate (the
// Vibration API, navigator.vibrate) and a motor for Haptics that drives it. Depends on
// emscripten and engine/services.
#pragma once

#include "engine/services/Haptics.h"

namespace engine::platform {

struct WebDevice {
  // True only where the browser has the Vibration API.
  static bool CanVibrate();
  // Vibrates through navigator.vibrate; nothing where the browser has no Vibration API.
  static Haptics::Motor VibrationMotor();
};

}  // namespace engine::platform
