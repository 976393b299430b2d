#include "engine/platform/web/WebDevice.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, host_can_vibrate, (), {
  return typeof navigator !== "undefined" && typeof navigator.vibrate === "function" ? 1 : 0;
});

// The browser may refuse (no user gesture yet, a setting): a refusal is no error to the game.
EM_JS(void, host_vibrate, (double milliseconds), {
  try {
    navigator.vibrate(Math.min(milliseconds, 10000));
  } catch (error) {
  }
});
// clang-format on

namespace engine::platform {

bool WebDevice::CanVibrate() {
  return host_can_vibrate() != 0;
}

Haptics::Motor WebDevice::VibrationMotor() {
  if (!CanVibrate()) return {};
  return [](std::int64_t milliseconds) { host_vibrate(double(milliseconds)); };
}

}  // namespace engine::platform
