/*
 * Translates between output names and AudioOutput values. FromEnvironment passes the variable's
 * text to Parse and turns its nullopt into a warning and the default output.
 */
#include "engine/audio/AudioOutput.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::optional<AudioOutput> AudioOutput::Parse(std::string_view text) {
  if (text.empty() || text == "default") return AudioOutput{};
  if (text == "null") return AudioOutput{Kind::Null, {}};
  if (text == "loopback") return AudioOutput{Kind::Loopback, {}};
  if (text == "off" || text == "silent") return AudioOutput{Kind::Silent, {}};
  constexpr std::string_view kWave = "wave:";
  // "wave:out.wav" gives the path "out.wav"; a bare "wave:" has no file and falls through to
  // nullopt.
  if (text.starts_with(kWave) && text.size() > kWave.size())
    return AudioOutput{Kind::Wave, std::filesystem::path(std::string(text.substr(kWave.size())))};
  return std::nullopt;
}

AudioOutput AudioOutput::FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return AudioOutput{};
  // A variable set to an empty string parses as the default, so it gives no warning.
  if (auto output = Parse(value)) return *output;
  Log::Warning("Audio: unknown {} value \"{}\"; using the default output", variable, value);
  return AudioOutput{};
}

const char* AudioOutput::Name(Kind kind) {
  switch (kind) {
    case Kind::Default:
      return "default";
    case Kind::Null:
      return "null";
    case Kind::Wave:
      return "wave";
    case Kind::Loopback:
      return "loopback";
    case Kind::Silent:
      return "off";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace engine
