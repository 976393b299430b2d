/*
 * Turns a sound file or raw samples into an immutable, shared clip. Both builds of Load decode to
 * 16-bit samples and hand them to FromSamples, which checks them, uploads them to OpenAL when the
 * device uses it, and builds the clip. Failures on the way return nullptr, so a clip that exists
 * is complete. The clip shares ownership of its device because its destructor still needs the
 * device's context to delete the buffer.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
// The browser build reads the game's WAVE files itself; it has no libsndfile.
#include "engine/audio/WavReader.h"
#include "engine/core/WholeFile.h"
#else
#include <sndfile.h>
#endif

namespace engine {

namespace {

// Longest clip accepted: ten minutes at 48 kHz. Longer files are a mistake, not a sound effect.
constexpr long long kMaxFrames = 48000LL * 600;

#if !defined(__EMSCRIPTEN__)
// Deleter for the unique_ptr in Load, so the early returns there close the file too.
struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
std::shared_ptr<const AudioClip> AudioClip::Load(std::shared_ptr<AudioDevice> device,
                                                 const std::filesystem::path& file,
                                                 std::string name) {
  // Stereo 16-bit at 48 kHz for the longest clip, plus the header.
  const WholeFileRead read = ReadWholeFile(file, kMaxFrames * 4 + 4096);
  if (!read.ok()) {
    Log::Warning("Audio: cannot read {}: {}", file.string(), std::strerror(read.error));
    return nullptr;
  }
  // FromSamples only views the samples, so wav has to stay alive until that call returns.
  const WavData wav = ReadWav(read.bytes);
  if (!wav.ok()) {
    Log::Warning("Audio: cannot read {}: {}", file.string(), wav.error);
    return nullptr;
  }
  return FromSamples(std::move(device), std::move(name), wav.samples, wav.channels, wav.frequency);
}
#else

std::shared_ptr<const AudioClip> AudioClip::Load(std::shared_ptr<AudioDevice> device,
                                                 const std::filesystem::path& file,
                                                 std::string name) {
  // libsndfile wants the format field zeroed before opening a file for reading.
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> sf(sf_open(file.c_str(), SFM_READ, &info));
  if (!sf) {
    // No handle exists after a failed open; passing null asks libsndfile for the error of that
    // last open.
    Log::Warning("Audio: cannot read {}: {}", file.string(), sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2) {
    Log::Warning("Audio: {} has {} channels; only mono and stereo are played", file.string(),
                 info.channels);
    return nullptr;
  }
  // The frame count comes from the file's header, so it is bounded before it sizes the vector: at
  // most 28,800,000 frames, or 57,600,000 samples in stereo.
  if (info.frames <= 0 || info.frames > kMaxFrames || info.samplerate <= 0) {
    Log::Warning("Audio: {} has no playable samples", file.string());
    return nullptr;
  }
  std::vector<std::int16_t> samples(static_cast<size_t>(info.frames * info.channels));
  // Counts in frames, not single samples, and converts other sample formats to 16-bit.
  const sf_count_t read = sf_readf_short(sf.get(), samples.data(), info.frames);
  if (read <= 0) {
    Log::Warning("Audio: cannot read the samples of {}", file.string());
    return nullptr;
  }
  // A file may hold fewer frames than its header says. If a stereo file promises 1000 and 600 are
  // read, 1200 samples stay; the zeros after them would otherwise play as silence and lengthen the
  // clip.
  samples.resize(static_cast<size_t>(read * info.channels));
  return FromSamples(std::move(device), std::move(name), samples, info.channels, info.samplerate);
}
#endif

// Samples must form whole frames: 7 samples in stereo are refused. On a silent device the buffer
// stays 0 but the frame count is kept, so 96,000 stereo samples at 48 kHz still give a length of 1
// second.
std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::shared_ptr<AudioDevice> device,
                                                        std::string name,
                                                        std::span<const std::int16_t> samples,
                                                        int channels, int frequency) {
  if (!device || (channels != 1 && channels != 2) || frequency <= 0 || samples.empty() ||
      samples.size() % static_cast<size_t>(channels) != 0)
    return nullptr;
  const long frames = static_cast<long>(samples.size() / static_cast<size_t>(channels));
  ALuint buffer = 0;
  if (device->usesOpenAl()) {
    device->MakeCurrent();
    // Clears an error left by earlier OpenAL calls, which the check below would otherwise blame on
    // this clip.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), frequency);
    // One check covers both calls, since OpenAL keeps the first error until it is read.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      Log::Warning("Audio: cannot upload the clip {} (OpenAL error 0x{:x})", name, error);
      // When only the upload failed, the generated buffer has no clip to own it and would leak.
      if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
      return nullptr;
    }
  }
  return std::make_shared<const AudioClip>(Private{}, std::move(device), std::move(name), frames,
                                           channels, frequency, buffer);
}

AudioClip::AudioClip(Private, std::shared_ptr<AudioDevice> device, std::string name, long frames,
                     int channels, int frequency, ALuint buffer)
    : device_(std::move(device)),
      name_(std::move(name)),
      frames_(frames),
      channels_(channels),
      frequency_(frequency),
      buffer_(buffer) {}

AudioClip::~AudioClip() {
  if (!buffer_) return;
  // The buffer belongs to this clip's device, and another device's context may be current.
  device_->MakeCurrent();
  alDeleteBuffers(1, &buffer_);
}

}  // namespace engine
