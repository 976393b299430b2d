/*
 * Opens the requested sound output and owns the OpenAL device and context behind it. Open sends
 * each kind to its own path, and a failure on the way ends in OpenSilent, so callers get a device
 * in either case. A null context is what marks a device as silent, and the other methods test it
 * or the kind before calling OpenAL. The current context is state shared by the whole process,
 * which is why MakeCurrent has to come before AL calls made for a particular device.
 */
#include "engine/audio/AudioDevice.h"

#if !defined(__EMSCRIPTEN__)
#include <AL/alext.h>
#endif

#include "engine/audio/AlsoftConfig.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

#if !defined(__EMSCRIPTEN__)
// The game plays its sounds dry, with no effect slots, so its sources need no auxiliary sends.
// OpenAL Soft keeps each send's filters and gains in every one of a context's 256 preallocated
// voices, whatever the number of sources: its default two sends cost 0.8 MB. Asking for none
// leaves the mix as it was.
constexpr ALCint kNoSends[] = {ALC_MAX_AUXILIARY_SENDS, 0};
#endif

// Creates a context on an open device and makes it current; closes the device on failure.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    // The context can exist and still fail to become current. It goes before the device, which
    // cannot be closed while it has contexts.
    if (context) alcDestroyContext(context);
    // The device is closed here, so callers only fall back and must not close it again.
    alcCloseDevice(device);
    return nullptr;
  }
  return context;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
#if defined(__EMSCRIPTEN__)
  // The browser's OpenAL has no loopback devices.
  Log::Warning("Audio: OpenAL has no loopback devices; using a silent device");
  return AudioDevice::OpenSilent();
#else
  // Built before the first OpenAL call below, because the backend is fixed at first use.
  AlsoftConfig config(AudioOutput{AudioOutput::Kind::Loopback, {}});
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Warning("Audio: OpenAL has no loopback devices; using a silent device");
    return AudioDevice::OpenSilent();
  }
  // An extension function is not linked directly but looked up at run time; a null result takes
  // the same silent fallback as a failed open.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    Log::Warning("Audio: cannot open an OpenAL loopback device; using a silent device");
    return AudioDevice::OpenSilent();
  }
  // Key and value pairs ended by 0. A loopback device has no hardware to take a format from, so it
  // is given here. Stereo 16-bit must match the buffer Render allocates.
  const ALCint attributes[] = {kNoSends[0],
                               kNoSends[1],
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               AudioDevice::kLoopbackFrequency,
                               0};
  ALCcontext* context = CreateContext(device, attributes);
  if (!context) {
    Log::Warning("Audio: cannot create a loopback context; using a silent device");
    return AudioDevice::OpenSilent();
  }
  return std::make_shared<AudioDevice>(Private{}, AudioOutput::Kind::Loopback, device, context);
#endif
}

std::shared_ptr<AudioDevice> AudioDevice::Open(const AudioOutput& output) {
  if (output.kind == AudioOutput::Kind::Silent) return OpenSilent();
  if (output.kind == AudioOutput::Kind::Loopback) return OpenLoopback();

  AlsoftConfig config(output);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    // Names the output config chose, which can differ from the one asked for; the device records
    // the same value as its kind.
    Log::Warning("Audio: cannot open the {} sound output; sounds are silent",
                 AudioOutput::Name(config.chosen()));
    return OpenSilent();
  }
#if defined(__EMSCRIPTEN__)
  ALCcontext* context = CreateContext(device, nullptr);
#else
  const ALCint attributes[] = {kNoSends[0], kNoSends[1], 0};
  ALCcontext* context = CreateContext(device, attributes);
#endif
  if (!context) {
    Log::Warning("Audio: cannot create an OpenAL context; sounds are silent");
    return OpenSilent();
  }
  Log::Info("Audio: playing through the {} output", AudioOutput::Name(config.chosen()));
  return std::make_shared<AudioDevice>(Private{}, config.chosen(), device, context);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenSilent() {
  return std::make_shared<AudioDevice>(Private{}, AudioOutput::Kind::Silent, nullptr, nullptr);
}

AudioDevice::AudioDevice(Private, AudioOutput::Kind kind, ALCdevice* device, ALCcontext* context)
    : kind_(kind), device_(device), context_(context) {}

// Order matters: the context is detached if current, then destroyed, then its device is closed. A
// context of another device that is current is left alone.
AudioDevice::~AudioDevice() {
  if (!context_) return;
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Does nothing on a silent device, and skips the switch when the context is already current.
void AudioDevice::MakeCurrent() const {
  if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

std::vector<std::int16_t> AudioDevice::Render(int frames) {
  if (kind_ != AudioOutput::Kind::Loopback || frames <= 0) return {};
#if defined(__EMSCRIPTEN__)
  return {};
#else
  // Looked up once, at the first call that gets this far, and reused for later loopback devices.
  static const auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!render) return {};
  // Two samples per frame: 441 frames give 882 samples, 10 ms at 44,100 Hz. The cast comes before
  // the doubling so that a large count does not overflow int.
  std::vector<std::int16_t> samples(static_cast<size_t>(frames) * 2);
  MakeCurrent();
  render(device_, samples.data(), frames);
  return samples;
#endif
}

}  // namespace engine
