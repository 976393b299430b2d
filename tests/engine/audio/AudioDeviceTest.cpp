// Opening the sound output on any machine. OpenAL chooses its backend once per process, so each
// OpenAL output is tried in a child process of its own (re-executed, not forked).
#include "engine/audio/AudioDevice.h"

#include <AL/alext.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/core/WholeFile.h"
#include "tests/engine/audio/TestTones.h"

namespace {

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioOutput;

// Child-process check: a looped clip plays on the opened device. Exits 0 when it does, or 1 with
// the reason on stderr.
[[noreturn]] void ExitWithPlayCheck(const AudioOutput& output, AudioOutput::Kind expected) {
  const auto device = AudioDevice::Open(output);
  if (device->kind() != expected) {
    std::fprintf(stderr, "opened %s\n", AudioOutput::Name(device->kind()));
    std::exit(1);
  }
  {
    engine::Scene scene;
    auto clip = AudioClip::FromSamples(device, "tone", testaudio::Tone(0.2f, 1, 22050), 1, 22050);
    auto& channel = scene.CreateGameObject("Speaker").AddComponent<AudioChannel>(device);
    channel.SetClip(clip);
    channel.SetLoop(true);
    channel.Play();
    if (!channel.isPlaying()) {
      std::fprintf(stderr, "not playing\n");
      std::exit(1);
    }
  }
  std::exit(0);
}

// Child-process check: a short clip played through the wave backend ends up in the file.
[[noreturn]] void ExitWithWaveCheck(const std::filesystem::path& file) {
  {
    const auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Wave, file});
    if (device->kind() != AudioOutput::Kind::Wave) std::exit(1);
    engine::Scene scene;
    auto clip = AudioClip::FromSamples(device, "tone", testaudio::Tone(0.2f, 1, 22050), 1, 22050);
    auto& channel = scene.CreateGameObject("Speaker").AddComponent<AudioChannel>(device);
    channel.SetClip(clip);
    channel.Play();
    // The wave backend mixes in real time: wait (bounded) until the clip has been mixed.
    for (int i = 0; i < 500 && channel.isPlaying(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) std::exit(2);
  std::vector<std::int16_t> samples(static_cast<size_t>(info.frames * info.channels));
  sf_readf_short(sf, samples.data(), info.frames);
  sf_close(sf);
  std::fprintf(stderr, "peak %d\n", testaudio::Peak(samples));
  // The child made its own folder (the test body runs again in it) and exits without unwinding.
  std::error_code ec;
  std::filesystem::remove_all(file.parent_path(), ec);
  std::exit(testaudio::Peak(samples) > 2000 ? 0 : 3);
}

class DeviceProcess : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DeviceProcess, NullOutputPlays) {
  EXPECT_EXIT(ExitWithPlayCheck(AudioOutput{AudioOutput::Kind::Null, {}}, AudioOutput::Kind::Null),
              testing::ExitedWithCode(0), "");
}

// With no sound card the default output still opens (OpenAL's null backend), never crashes.
TEST_F(DeviceProcess, DefaultOutputOpensOnAnyMachine) {
  EXPECT_EXIT(
      {
        ::unsetenv("ALSOFT_DRIVERS");
        const auto device = AudioDevice::Open(AudioOutput{});
        ExitWithPlayCheck(AudioOutput{}, device->kind());
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(DeviceProcess, WaveOutputRecordsWhatWasPlayed) {
  testaudio::TempDir dir;
  const auto file = dir.path() / "mix.wav";
  EXPECT_EXIT(ExitWithWaveCheck(file), testing::ExitedWithCode(0), "");
}

// The names in a folder.
std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

std::string ReadText(const std::filesystem::path& file) {
  return engine::ReadWholeFile(file).bytes;
}

// OpenAL's settings never go through a file in the temp folder: a link planted there under the
// name the game once wrote to is left alone, and nothing is created there (so a kill cannot
// leave anything behind either).
TEST_F(DeviceProcess, OpeningAnOutputWritesNothingToTheTempFolder) {
  testaudio::TempDir dir;
  const auto tmp = dir.path() / "tmp";
  const auto victim = dir.path() / "victim";
  std::filesystem::create_directory(tmp);
  std::ofstream(victim) << "keep";
  for (const auto kind : {AudioOutput::Kind::Null, AudioOutput::Kind::Wave}) {
    SCOPED_TRACE(AudioOutput::Name(kind));
    EXPECT_EXIT(
        {
          ::setenv("TMPDIR", tmp.c_str(), 1);
          const std::string planted = "oiljet-alsoft-" + std::to_string(::getpid()) + ".conf";
          std::filesystem::create_symlink(victim, tmp / planted);
          const std::set<std::string> before = Listing(tmp);
          auto device = AudioDevice::Open(AudioOutput{kind, dir.path() / "mix.wav"});
          const bool opened = device->kind() == kind;
          const bool whileOpen = Listing(tmp) == before;
          device.reset();
          const bool after = Listing(tmp) == before;
          const bool untouched = ReadText(victim) == "keep";
          std::fprintf(stderr, "opened %d, nothing new while open %d and after %d, victim %d\n",
                       opened, whileOpen, after, untouched);
          std::filesystem::remove_all(dir.path());  // the child's own folder; exit does not unwind
          std::exit(opened && whileOpen && after && untouched ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

// The auxiliary sends OpenAL gives the device's context (the game uses no effects, and each send
// costs memory in every voice OpenAL preallocates).
int AuxiliarySends(const AudioDevice& device) {
  device.MakeCurrent();
  ALCint sends = -1;
  alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
  return sends;
}

TEST_F(DeviceProcess, ContextsHaveNoAuxiliarySends) {
  EXPECT_EQ(AuxiliarySends(*AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}})), 0);
  EXPECT_EXIT(
      {
        const auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Null, {}});
        const int sends = AuxiliarySends(*device);
        std::fprintf(stderr, "%s output, %d sends\n", AudioOutput::Name(device->kind()), sends);
        std::exit(device->kind() == AudioOutput::Kind::Null && sends == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(AudioDevice, SilentDeviceNeedsNoOpenAl) {
  const auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Silent, {}});
  EXPECT_EQ(device->kind(), AudioOutput::Kind::Silent);
  EXPECT_FALSE(device->usesOpenAl());
  EXPECT_TRUE(device->Render(128).empty());
}

TEST(AudioDevice, SeveralLoopbackDevicesMixApart) {
  const auto a = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}});
  const auto b = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}});
  engine::Scene scene;
  auto clip = AudioClip::FromSamples(a, "tone", testaudio::Tone(0.5f, 1, 22050), 1, 22050);
  auto& channel = scene.CreateGameObject("Speaker").AddComponent<AudioChannel>(a);
  channel.SetClip(clip);
  channel.Play();
  EXPECT_LE(testaudio::Peak(b->Render(1024)), testaudio::kDither);
  EXPECT_GT(testaudio::Peak(a->Render(1024)), 2000);
}

}  // namespace
