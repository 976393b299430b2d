// AlsoftConfig: chooses OpenAL Soft's backend for this process before the library's first call.
// OpenAL Soft reads its configuration once, at its first call, and its ALSA backend does not
// fall back to another one when the machine has no sound card; so the backend is named up front
// in ALSOFT_DRIVERS (read by OpenAL Soft 1.19 and later). The wave backend also needs settings
// that only a config file gives (the file to write, the format): they are handed over in
// ALSOFT_CONF as an anonymous in-memory file (memfd, named /proc/self/fd/<n>), so nothing is ever
// written to a shared folder where a planted link could redirect it, and nothing is left behind
// when the process is killed. The first AlsoftConfig of the process makes the choice; the
// environment is restored and the memory file closed when it goes out of scope, after the device
// was opened inside it. Depends on engine/core (Log).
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
  // Names the backend in the environment; for the wave backend also hands over its settings.
  void Apply(const std::string& drivers, const std::filesystem::path& waveFile);
  // Hands the settings text over in ALSOFT_CONF, or warns that it cannot.
  void HandOverSettings(const std::string& text);
  void Restore();

  int settingsFd_ = -1;                    // the in-memory config file, or -1
  std::optional<std::string> oldConf_;     // ALSOFT_CONF before Apply
  std::optional<std::string> oldDrivers_;  // ALSOFT_DRIVERS before Apply
  bool applied_ = false;                   // the environment was changed
};

}  // namespace engine
