// Haptics: the device's vibrator, installed on the scene as a service
// (scene.Emplace<engine::Haptics>(supported)). The desktop has no vibrator: supported() is false
// and requests change nothing on the machine. Every request is recorded, so tests and the debug
// tools can see what the game asked for. Depends on the standard library only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Haptics {
 public:
  // `supported`: whether the device reports a vibrator (false on the desktop).
  explicit Haptics(bool supported = false) : supported_(supported) {}

  bool supported() const { return supported_; }
  // Vibrates for the given number of milliseconds (negative counts as 0).
  void Vibrate(std::int64_t milliseconds);
  // The platform's generic, fixed-length vibration.
  void VibrateDefault() { ++defaultVibrations_; }

  // Every Vibrate request in order, in milliseconds.
  const std::vector<std::int64_t>& requests() const { return requests_; }
  int defaultVibrations() const { return defaultVibrations_; }
  void ClearRecord();

 private:
  bool supported_;                      // the device has a vibrator
  std::vector<std::int64_t> requests_;  // Vibrate durations, in order
  int defaultVibrations_ = 0;           // VibrateDefault calls
};

}  // namespace engine
