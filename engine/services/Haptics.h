// Haptics: the device's vibrator, installed on the scene as a service
// (scene.Emplace<engine::Haptics>(supported, motor)). The desktop has no vibrator: supported() is
// false and requests change nothing on the machine; a browser with the Vibration API passes a
// motor that drives it. Every request is recorded, so tests and the debug tools can see what the
// game asked for. Depends on the standard library only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Haptics {
 public:
  // Drives the device's vibrator for the given number of milliseconds.
  using Motor = std::function<void(std::int64_t milliseconds)>;

  // `supported`: whether the device reports a vibrator (false on the desktop); `motor`: what
  // Vibrate drives, none on the desktop.
  explicit Haptics(bool supported = false, Motor motor = {})
      : supported_(supported), motor_(std::move(motor)) {}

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
  Motor motor_;                         // drives the vibrator; empty on the desktop
  std::vector<std::int64_t> requests_;  // Vibrate durations, in order
  int defaultVibrations_ = 0;           // VibrateDefault calls
};

}  // namespace engine
