// AudioDevice: the sound output, RAII over an OpenAL device and its context (or a silent
// stand-in without OpenAL). Opening never fails outward: when the wanted output cannot be opened,
// a silent device takes its place with a warning, so game logic and tests run on any machine.
// Clips and channels hold the device by shared_ptr, so it lives until the last of them is gone.
// Depends on engine/core and OpenAL Soft.
//
// OpenAL's backend is fixed for the whole process at its first use (see AlsoftConfig): asking for
// the null or wave output after another output was opened logs a warning and gets the first one.
// A loopback device mixes only when Render is called, which makes its output exact and
// independent of the wall clock (the tests prove with it that a played sound was heard).
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioDevice {
  struct Private {};  // keeps construction to Open

 public:
  // Opens the output (the system's default one unless told), falling back to a silent device
  // (with a warning) when it cannot.
  static std::shared_ptr<AudioDevice> Open(const AudioOutput& output = AudioOutput{});
  // A silent device: no OpenAL; channels track their playing time themselves.
  static std::shared_ptr<AudioDevice> OpenSilent();

  AudioDevice(Private, AudioOutput::Kind kind, ALCdevice* device, ALCcontext* context);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // What this device plays through: Default (the system's output), Null, Wave, Loopback or Silent.
  AudioOutput::Kind kind() const { return kind_; }
  // True when sounds go through OpenAL (every kind but Silent).
  bool usesOpenAl() const { return context_ != nullptr; }
  // Mixing rate of a loopback device (frames per second).
  static constexpr int kLoopbackFrequency = 44100;

  // Loopback only: mixes the next `frames` frames of every playing channel and returns them as
  // interleaved stereo 16-bit samples. Other kinds return nothing.
  std::vector<std::int16_t> Render(int frames);

  // Channels started with a clip on this device since it opened.
  long playCount() const { return playCount_; }
  void CountPlay() { ++playCount_; }

  // Makes this device's context the current one before AL calls (several devices may be open).
  void MakeCurrent() const;

 private:
  static std::shared_ptr<AudioDevice> OpenLoopback();

  AudioOutput::Kind kind_;  // the output in use
  ALCdevice* device_;       // null on a silent device
  ALCcontext* context_;     // null on a silent device
  long playCount_ = 0;      // Play calls that started a clip
};

}  // namespace engine
