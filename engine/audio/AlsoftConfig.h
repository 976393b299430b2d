// AlsoftConfig: chooses OpenAL Soft's backend for this process before the library's first call.
// OpenAL Soft reads its configuration once, at its first call, and its ALSA backend does not
// fall back to another one when the machine has no sound card; so the backend is named up front,
// through a generated config file in ALSOFT_CONF plus ALSOFT_DRIVERS (both read by OpenAL Soft
// 1.19 and later). The first AlsoftConfig of the process makes the choice; the environment is
// restored and the file removed when it goes out of scope, after the device was opened inside it.
// Depends on engine/core (Log).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AlsoftConfig {
 public:
  // Names the backend for `wanted` unless the process has already chosen one. Default and
  // Loopback requests keep OpenAL's own choice when the machine has a sound output (or the user
  // set ALSOFT_DRIVERS), and pick the null backend when it has none.
  explicit AlsoftConfig(const AudioOutput& wanted);
  ~AlsoftConfig();
  AlsoftConfig(const AlsoftConfig&) = delete;
  AlsoftConfig& operator=(const AlsoftConfig&) = delete;

  // The backend OpenAL uses in this process: Default (its own choice), Null or Wave.
  AudioOutput::Kind chosen() const;

  // True when a PulseAudio/PipeWire server or an ALSA playback device is present.
  static bool MachineHasSoundOutput();

 private:
  // Writes the config file and points the environment at it.
  void Apply(const std::string& drivers, const std::filesystem::path& waveFile);
  void Restore();

  std::filesystem::path file_;             // the generated config file, if any
  std::optional<std::string> oldConf_;     // ALSOFT_CONF before Apply
  std::optional<std::string> oldDrivers_;  // ALSOFT_DRIVERS before Apply
  bool applied_ = false;                   // the environment was changed
};

}  // namespace engine
