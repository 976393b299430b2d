// AudioClip: a sound loaded into the output device — mono or stereo, as 16-bit samples in an
// OpenAL buffer (on a silent device only its length is kept). Loaded from a sound file with
// libsndfile. Depends on AudioDevice and libsndfile.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip {
  struct Private {};  // keeps construction to the factories

 public:
  // Loads a mono or stereo sound file of any format libsndfile reads. A file that is missing,
  // unreadable, empty, or has more channels is not a clip: nullptr, with a warning naming it.
  static std::shared_ptr<const AudioClip> Load(std::shared_ptr<AudioDevice> device,
                                               const std::filesystem::path& file, std::string name);
  // A clip from 16-bit samples (interleaved when stereo); nullptr for bad arguments.
  static std::shared_ptr<const AudioClip> FromSamples(std::shared_ptr<AudioDevice> device,
                                                      std::string name,
                                                      std::span<const std::int16_t> samples,
                                                      int channels, int frequency);

  AudioClip(Private, std::shared_ptr<AudioDevice> device, std::string name, long frames,
            int channels, int frequency, ALuint buffer);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Duration in seconds at pitch 1.
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
  long frames() const { return frames_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // The OpenAL buffer; 0 on a silent device.
  ALuint buffer() const { return buffer_; }
  const AudioDevice& device() const { return *device_; }

 private:
  std::shared_ptr<AudioDevice> device_;  // owner of the buffer; outlives it
  std::string name_;                     // shown in logs
  long frames_;                          // samples per channel
  int channels_;                         // 1 or 2
  int frequency_;                        // frames per second
  ALuint buffer_;                        // OpenAL buffer, 0 when silent
};

}  // namespace engine
