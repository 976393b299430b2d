// Playing clips on channels: state, pitch, loop and volume, silently and through OpenAL.
#include "engine/audio/AudioChannel.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/TestTones.h"

namespace {

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioOutput;

// Shared set-up for the channel tests. The device is passed in by each test, so the same clip can
// run on a silent device, which counts time, or on a loopback device, which renders samples.
class ChannelTest : public testing::Test {
 protected:
  // A channel on a fresh object, with a half-second mono clip loaded into `device`.
  AudioChannel& MakeChannel(const std::shared_ptr<AudioDevice>& device) {
    // Half a second at 22050 frames a second is 11025 mono samples. The clip is made on the same
    // device as the channel, since a channel refuses a clip of another device.
    clip = AudioClip::FromSamples(device, "tone", testaudio::Tone(0.5f, 1, 22050), 1, 22050);
    auto& channel = scene.CreateGameObject("Speaker").AddComponent<AudioChannel>(device);
    channel.SetClip(clip);
    return channel;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }

  engine::Scene scene;
  // Kept here as well as in the channel, so a test can take the clip away, give it back or compare
  // against it.
  std::shared_ptr<const AudioClip> clip;
};

struct RunCase {
  float pitch;   // playback speed
  bool loop;     // repeat
  int frames;    // 0.1 s frames stepped after Play
  bool playing;  // still playing then
};

// ChannelTest is already a test fixture, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring in a second testing::Test base.
class SilentRuns : public ChannelTest, public testing::WithParamInterface<RunCase> {};

// A silent device tracks the clip's length, scaled by pitch, in unscaled frame time.
TEST_P(SilentRuns, PlaysForTheClipsLengthOverPitch) {
  const RunCase& c = GetParam();
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  channel.SetPitch(c.pitch);
  channel.SetLoop(c.loop);
  channel.Play();
  EXPECT_TRUE(channel.isPlaying());
  Frames(c.frames, 0.1f);
  EXPECT_EQ(channel.isPlaying(), c.playing);
}

// The clip lasts 0.5 s at pitch 1, so it still plays after 4 frames (0.4 s) and has ended after 5.
// At pitch 2 it lasts 0.25 s: playing at 0.2 s, over at 0.3 s. The looped case runs 3 s, six times
// the length.
INSTANTIATE_TEST_SUITE_P(Cases, SilentRuns,
                         testing::Values(RunCase{1.0f, false, 4, true},
                                         RunCase{1.0f, false, 5, false},
                                         RunCase{2.0f, false, 2, true},
                                         RunCase{2.0f, false, 3, false},
                                         RunCase{1.0f, true, 30, true}));

TEST_F(ChannelTest, KeepsPlayingWhileGameTimeIsStopped) {
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  // A time scale of zero stops game time, yet the clip must still end after the same five 0.1 s
  // frames as in the unscaled run.
  scene.time().SetTimeScale(0.0f);
  channel.Play();
  Frames(4, 0.1f);
  EXPECT_TRUE(channel.isPlaying());
  Frames(1, 0.1f);
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(ChannelTest, PlaysNothingWithoutAClipOrWhenDisabled) {
  const auto device = AudioDevice::OpenSilent();
  AudioChannel& channel = MakeChannel(device);
  channel.SetClip(nullptr);
  channel.Play();
  EXPECT_FALSE(channel.isPlaying());
  // Play without a clip must not reach the device at all, so its count of plays stays at zero.
  EXPECT_EQ(device->playCount(), 0);

  channel.SetClip(clip);
  channel.SetEnabled(false);
  // The capture must exist before Play, which is the call that logs the warning.
  engine::LogCapture cap;
  channel.Play();
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "disabled channel on 'Speaker'"));
}

TEST_F(ChannelTest, FallsQuietWhenDisabledOrGivenAnotherClip) {
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  channel.Play();
  // Deactivating the object counts as disabling the channel, and the sound stops at once, with no
  // frame stepped in between.
  channel.gameObject().SetActive(false);
  EXPECT_FALSE(channel.isPlaying());
  channel.gameObject().SetActive(true);
  channel.Play();
  // This is the clip already set: assigning it again while it plays stops it just the same.
  channel.SetClip(clip);
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(ChannelTest, RefusesAClipOfAnotherDevice) {
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  const auto other = AudioClip::FromSamples(AudioDevice::OpenSilent(), "other",
                                            testaudio::Tone(0.1f, 1, 22050), 1, 22050);
  engine::LogCapture cap;
  channel.SetClip(other);
  // A refused clip leaves the channel as it was, with the earlier clip still set, not null.
  EXPECT_EQ(channel.clip(), clip);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "another device"));
}

TEST_F(ChannelTest, VolumeIsClampedToZeroToOne) {
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}};
  for (const auto& [given, kept] : cases) {
    channel.SetVolume(given);
    EXPECT_FLOAT_EQ(channel.volume(), kept) << given;
  }
}

TEST_F(ChannelTest, KeepsPlayingOnAnObjectKeptAcrossSceneLoads) {
  AudioChannel& channel = MakeChannel(AudioDevice::OpenSilent());
  scene.DontDestroyOnLoad(channel.gameObject());
  channel.SetLoop(true);
  channel.Play();
  // A Ref can be tested after the load, so a channel destroyed with the old scene fails the ASSERT
  // below instead of being used through a dangling reference.
  const engine::Ref<AudioChannel> ref(channel);
  scene.Load("next", [](engine::Scene& s) { s.CreateGameObject("Other"); });
  Frames(3, 0.1f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->isPlaying());
}

// Through a loopback device the mix is rendered on demand: what a channel plays is heard.
TEST_F(ChannelTest, APlayedClipReachesTheMix) {
  const auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}});
  ASSERT_EQ(device->kind(), AudioOutput::Kind::Loopback);
  AudioChannel& channel = MakeChannel(device);
  // Baseline before Play: the mix holds nothing but dither, so the loud peak checked later must
  // come from this channel.
  EXPECT_LE(testaudio::Peak(device->Render(2048)), testaudio::kDither);

  channel.Play();
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_EQ(device->playCount(), 1);
  EXPECT_GT(testaudio::Peak(device->Render(2048)), 2000);

  channel.SetVolume(0.0f);
  device->Render(4096);  // the mixer ramps gain changes over a short span
  EXPECT_LE(testaudio::Peak(device->Render(1024)), testaudio::kDither);
  // Volume goes back up before Stop, so the silence that follows is due to stopping and not to the
  // muted gain.
  channel.SetVolume(1.0f);
  channel.Stop();
  device->Render(4096);
  EXPECT_LE(testaudio::Peak(device->Render(1024)), testaudio::kDither);
}

TEST_F(ChannelTest, ALoopbackChannelEndsWithItsClipAndLoopsWhenAsked) {
  const auto device = AudioDevice::Open(AudioOutput{AudioOutput::Kind::Loopback, {}});
  AudioChannel& channel = MakeChannel(device);
  channel.Play();
  device->Render(AudioDevice::kLoopbackFrequency);  // one second: past the clip's end
  EXPECT_FALSE(channel.isPlaying());

  channel.SetLoop(true);
  channel.Play();
  // Another full second, twice the clip's length. Without looping the channel would have ended
  // halfway through, as it did above.
  device->Render(AudioDevice::kLoopbackFrequency);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_GT(testaudio::Peak(device->Render(1024)), 2000);
}

}  // namespace
