// Loading sound files into clips, and refusing what is not a playable sound.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/audio/TestTones.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioOutput;

struct FormatCase {
  int channels;   // in the file
  int rate;       // frames per second
  float seconds;  // length
};

class ClipFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(ClipFormats, LoadsLengthAndLayoutIntoTheDevice) {
  const FormatCase& c = GetParam();
  testaudio::TempDir dir;
  const auto file = dir.path() / "tone.wav";
  ASSERT_TRUE(testaudio::WriteTone(file, c.seconds, c.channels, c.rate));
  // The same file goes through both kinds of device: name, channels, rate and length must come out
  // alike whether or not OpenAL is behind them.
  for (const auto& device : {AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}}),
                             AudioDevice::OpenSilent()}) {
    const auto clip = AudioClip::Load(device, file, "tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    // A clip has an OpenAL buffer exactly when its device uses OpenAL; on the silent device the
    // buffer id is 0.
    EXPECT_EQ(clip->buffer() != 0, device->usesOpenAl());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClipFormats,
                         testing::Values(FormatCase{1, 22050, 0.5f}, FormatCase{2, 44100, 0.25f},
                                         FormatCase{1, 48000, 1.0f}));

// A file that is no playable sound gives no clip and a warning naming the file.
TEST(AudioClip, RefusesWhatIsNotAPlayableSound) {
  testaudio::TempDir dir;
  const auto text = dir.path() / "text.wav";
  std::ofstream(text) << "not a sound";
  const auto surround = dir.path() / "surround.wav";
  // Three channels make a valid WAV file, so the refusal here is about the layout, unlike the text
  // file, which cannot be read as sound.
  ASSERT_TRUE(testaudio::WriteTone(surround, 0.1f, 3));
  const auto empty = dir.path() / "empty.wav";
  // Zero seconds writes a proper header with no frames after it.
  ASSERT_TRUE(testaudio::WriteTone(empty, 0.0f));

  const auto device = AudioDevice::OpenSilent();
  for (const auto& file : {dir.path() / "missing.wav", text, surround, empty}) {
    // A new capture for each file, so a warning about an earlier file cannot satisfy this check.
    engine::LogCapture cap;
    EXPECT_FALSE(AudioClip::Load(device, file, "x")) << file;
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, file.filename().string())) << file;
  }
}

TEST(AudioClip, FromSamplesRejectsBadLayouts) {
  const auto device = AudioDevice::OpenSilent();
  // Three samples suit each bad case: over two channels they make one and a half frames, while
  // over three they make one whole frame, so there it is the channel count that is refused. The
  // last line passes the same samples as valid mono.
  const std::vector<std::int16_t> three = {1, 2, 3};
  EXPECT_FALSE(AudioClip::FromSamples(device, "odd", three, 2, 22050));
  EXPECT_FALSE(AudioClip::FromSamples(device, "channels", three, 3, 22050));
  EXPECT_FALSE(AudioClip::FromSamples(device, "rate", three, 1, 0));
  EXPECT_FALSE(AudioClip::FromSamples(device, "empty", {}, 1, 22050));
  EXPECT_FALSE(AudioClip::FromSamples(nullptr, "device", three, 1, 22050));
  EXPECT_TRUE(AudioClip::FromSamples(device, "ok", three, 1, 22050));
}

TEST(AudioClip, KeepsItsDeviceOpenWhileItExists) {
  auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}});
  // A weak pointer watches the device without keeping it alive. Once the test drops its own
  // pointer, the clip must be holding the device, and releasing the clip must let it go.
  const std::weak_ptr<AudioDevice> watch = device;
  auto clip = AudioClip::FromSamples(device, "beep", testaudio::Tone(0.1f, 1, 22050), 1, 22050);
  device.reset();
  EXPECT_FALSE(watch.expired());
  clip.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
