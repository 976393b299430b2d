// AudioOutput: where the engine's sound goes — the system's default output, OpenAL Soft's null or
// wave-file backend, an in-process loopback mix, or a silent device without OpenAL. Chosen by the
// caller, or by an environment variable the app names. Depends on the standard library only.
//
//   value            output
//   (unset), default the system's output; OpenAL's null output when the machine has none
//   null             OpenAL Soft's null backend (mixes in real time, plays nothing)
//   wave:<file>      OpenAL Soft's wave backend, writing the mix to <file>
//   loopback         an OpenAL loopback device that mixes only when asked (AudioDevice::Render)
//   off              no OpenAL at all: a silent device that still tracks what is playing
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct AudioOutput {
  enum class Kind { Default, Null, Wave, Loopback, Silent };

  Kind kind = Kind::Default;       // which output
  std::filesystem::path waveFile;  // Wave: the file the mix is written to

  // The output a value as above names; nullopt for an unknown or incomplete one.
  static std::optional<AudioOutput> Parse(std::string_view text);
  // The output the environment variable `variable` asks for: Default when it is unset, and an
  // unknown value logs a warning and gives Default.
  static AudioOutput FromEnvironment(const char* variable);
  // A short name for logs: "default", "null", "wave", "loopback", "off".
  static const char* Name(Kind kind);
};

}  // namespace engine
