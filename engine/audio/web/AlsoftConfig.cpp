// The browser's OpenAL plays through WebAudio, its only output: there is no backend to choose and
// no environment to set, so every request but the null and wave files gets the default output.
#include "engine/audio/AlsoftConfig.h"

#include "engine/core/Log.h"

namespace engine {

AlsoftConfig::AlsoftConfig(const AudioOutput& wanted) {
  if (wanted.kind == AudioOutput::Kind::Null || wanted.kind == AudioOutput::Kind::Wave)
    Log::Warning("Audio: the browser has no {} output; playing through WebAudio",
                 AudioOutput::Name(wanted.kind));
}

AlsoftConfig::~AlsoftConfig() = default;

AudioOutput::Kind AlsoftConfig::chosen() const {
  return AudioOutput::Kind::Default;
}

bool AlsoftConfig::MachineHasSoundOutput() {
  return true;
}

}  // namespace engine
