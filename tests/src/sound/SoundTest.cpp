// The sound manager: registration, the channel bank, the pitch rule, settings and vibration.
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include "data/store/ConfigStore.h"
#include "engine/core/Log.h"
#include "engine/services/Haptics.h"
#include "tests/engine/audio/TestTones.h"

namespace {

using engine::AudioChannel;
using engine::LogLevel;

// Writes a tone for each effect but leaves Attach to the tests, so that one can first remove a
// file, choose a device or use the manager unattached. The manager and the settings are
// process-wide and are reset after each test, while the scene still exists.
class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    for (SE key : AllSEs)
      ASSERT_TRUE(testaudio::WriteTone(FileOf(key), 0.3f));
    Settings(true, true);
  }
  void TearDown() override {
    Sound::Shutdown();
    Settings(false, false);
  }

  // The resource name brings its own subfolder: the coin effect lies at sounds/se/coins_14.wav.
  std::filesystem::path FileOf(SE key) const {
    return dir.path() / "sounds" / (std::string(ResourceNameOf(key)) + ".wav");
  }
  // Without an argument the fixture's silent device is used, so silent->playCount() counts what
  // the manager played.
  void Attach(std::shared_ptr<engine::AudioDevice> device = nullptr) {
    if (!device) device = silent;
    Sound::Attach(scene, engine::Resources(dir.path()), std::move(device));
  }
  static void Settings(bool sound, bool vibration) {
    Store::ConfigStore::Instance().soundEnabled = sound;
    Store::ConfigStore::Instance().vibrationEnabled = vibration;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  static AudioChannel* Channel(int index) { return Sound::SEChannel(index).Get(); }

  testaudio::TempDir dir;
  engine::Scene scene;
  std::shared_ptr<engine::AudioDevice> silent = engine::AudioDevice::OpenSilent();
};

TEST_F(SoundTest, RegistersEveryEffectFromItsResource) {
  Attach();
  EXPECT_EQ(Sound::MaxSEChannelNum(), 17);
  for (SE key : AllSEs) {
    ASSERT_TRUE(Sound::IsRegistered(key)) << ToString(key);
    ASSERT_TRUE(Sound::ClipOf(key)) << ToString(key);
    const std::string resource(ResourceNameOf(key));
    // A clip is named after its resource without the leading "se/", three characters:
    // "se/coins_14" gives "coins_14".
    EXPECT_EQ(Sound::ClipOf(key)->name(), resource.substr(3)) << ToString(key);
  }
  EXPECT_EQ(Sound::ClipOf(SE::Landing)->name(), "special_powerup_57");
}

TEST_F(SoundTest, HolderIsMadeWhenNeededAndSurvivesSceneLoads) {
  Attach();
  EXPECT_FALSE(Sound::Holder()) << "channels are made lazily";
  ASSERT_TRUE(Sound::PlaySE(SE::Item1));
  const engine::Ref<engine::GameObject> holder = Sound::Holder();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->name(), "Sound");
  // The 17 effect channels and the one for music.
  EXPECT_EQ(holder->GetComponents<AudioChannel>().size(), 18u);

  // Loading replaces the scene's contents, but the holder stays the same object and keeps its
  // channels.
  scene.Load("next", [](engine::Scene& s) { s.CreateGameObject("Field"); });
  Frames(1, 0.02f);
  EXPECT_TRUE(holder);
  EXPECT_EQ(Sound::Holder(), holder);

  // Even a destroyed holder is no lasting loss: the next play finds none and makes a new one with
  // new channels.
  scene.Destroy(*holder);
  Frames(1, 0.02f);
  EXPECT_FALSE(holder);
  ASSERT_TRUE(Sound::PlaySE(SE::Item1));
  EXPECT_TRUE(Sound::Holder());
  EXPECT_EQ(scene.Find("Sound"), Sound::Holder().Get());
}

TEST_F(SoundTest, SoundOffPlaysNothingAndLogsNothing) {
  Attach();
  Settings(false, true);
  engine::LogCapture cap;
  EXPECT_FALSE(Sound::PlaySE(SE::Coin));
  // The setting is checked before the key. With sound on, the same key 99 logs a warning; here it
  // must stay silent.
  EXPECT_FALSE(Sound::PlaySE(static_cast<SE>(99)));
  EXPECT_FALSE(Sound::PlayBGM(BGM::Shop));
  EXPECT_TRUE(cap.Entries().empty());
  EXPECT_EQ(silent->playCount(), 0);
  EXPECT_FALSE(Sound::Holder()) << "no channel was needed";
}

// For an effect with a single channel, second equals own.
struct AddableCase {
  SE key;      // the effect
  int own;     // its own channel
  int second;  // the channel of its second play in a row
};

class Alternation : public SoundTest, public testing::WithParamInterface<AddableCase> {};

// An addable effect alternates between its two channels; the others keep to their own.
TEST_P(Alternation, PlaysInARowUseTheChannelsInTurn) {
  const AddableCase& c = GetParam();
  Attach();
  Frames(10, 0.05f);
  const int expected[] = {c.own, c.second, c.own};
  for (int index : expected) {
    // The third argument asks for a fixed pitch, which is how the coin is played in these tests.
    const auto channel = Sound::PlaySE(c.key, false, c.key == SE::Coin);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel.Get(), Channel(index));
  }
  // The third play restarts the effect's own channel and leaves the second one sounding. An effect
  // with one channel has nothing to compare here.
  if (c.own != c.second) {
    EXPECT_TRUE(Channel(c.second)->isPlaying()) << "not cut by the third";
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, Alternation,
                         testing::Values(AddableCase{SE::Coin, 11, 16},
                                         AddableCase{SE::GradeUp, 0, 14},
                                         AddableCase{SE::BoostFadeIn, 8, 15},
                                         AddableCase{SE::Item1, 1, 1}));

TEST_F(SoundTest, QuickRestartsClimbInPitchAndAGapResetsIt) {
  Attach();
  Frames(20, 0.05f);
  // The plays are 0.05 s apart, and each adds 0.05 to the pitch of the one before.
  const float expected[] = {1.0f, 1.05f, 1.10f};
  for (float pitch : expected) {
    EXPECT_NEAR(Sound::PlaySE(SE::Item1)->pitch(), pitch, 1e-5);
    Frames(1, 0.05f);
  }
  Frames(3, 0.05f);  // 0.2 s after the third
  EXPECT_FLOAT_EQ(Sound::PlaySE(SE::Item1)->pitch(), 1.0f);
}

TEST_F(SoundTest, FixedPitchAndTheFirstPlayStayAtOne) {
  Attach();
  // Nothing has been played yet, so time 0 must not be taken for a quick restart of an earlier
  // play.
  EXPECT_FLOAT_EQ(Sound::PlaySE(SE::Item2)->pitch(), 1.0f) << "at time 0, a first play";
  Frames(20, 0.05f);
  // These plays are only 0.02 s apart, closer than those that climb in the test above, so the
  // fixed pitch is what holds them at 1.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(Sound::PlaySE(SE::Coin, false, true)->pitch(), 1.0f);
    Frames(1, 0.02f);
  }
}

TEST_F(SoundTest, LoopFlagAndVolumeAreAsAskedAndLeftAlone) {
  Attach();
  const auto footfalls = Sound::PlaySE(SE::Footfalls, true);
  ASSERT_TRUE(footfalls);
  EXPECT_TRUE(footfalls->loop());
  footfalls->SetVolume(0.3f);
  // 40 * 0.05 = 2 s, far longer than the 0.3 s tone, so the channel can still be playing only
  // because it loops.
  Frames(40, 0.05f);
  EXPECT_TRUE(footfalls->isPlaying());
  // Playing again on the same channel keeps the volume the caller had set.
  EXPECT_FLOAT_EQ(Sound::PlaySE(SE::Footfalls, true)->volume(), 0.3f);
  EXPECT_FALSE(Sound::PlaySE(SE::Jump)->loop());
}

TEST_F(SoundTest, StopSEStopsBothChannelsOfAnAddableEffect) {
  Attach();
  Sound::PlaySE(SE::GradeUp);
  Sound::PlaySE(SE::GradeUp);
  Sound::PlaySE(SE::Footfalls, true);
  // The first grade-up plays on channel 0, the second on 14, and the footfalls on 5. StopSE must
  // reach the first two and leave the third to StopAllSEs.
  ASSERT_TRUE(Channel(0)->isPlaying() && Channel(14)->isPlaying());
  EXPECT_TRUE(Sound::StopSE(SE::GradeUp));
  EXPECT_FALSE(Channel(0)->isPlaying());
  EXPECT_FALSE(Channel(14)->isPlaying());
  EXPECT_TRUE(Channel(5)->isPlaying());
  Sound::StopAllSEs();
  EXPECT_FALSE(Channel(5)->isPlaying());
}

TEST_F(SoundTest, UnregisteredKeysWarnAndPlayNothing) {
  Attach();
  engine::LogCapture cap;
  EXPECT_FALSE(Sound::PlaySE(static_cast<SE>(99)));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "未登録のSE 99 を再生しようとしました"));
  // Attach registers the effects but no music, so a BGM key stays unknown until LoadBGM is called.
  EXPECT_FALSE(Sound::PlayBGM(BGM::Shop));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "未登録のBGM Shop を再生しようとしました"));
  // Registering is stricter than playing: a key outside the enum throws here, where PlaySE just
  // warns.
  EXPECT_THROW(Sound::LoadSE(static_cast<SE>(99), "se/item1"), engine::ArgumentOutOfRangeException);
}

TEST_F(SoundTest, RegisteringAKeyAgainWarnsAndKeepsTheNewerClip) {
  Attach();
  engine::LogCapture cap;
  // Attach has already registered Item1, so this is its second registration.
  Sound::LoadSE(SE::Item1, "se/item2");
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "同じキーを持つSEを重複して登録しました"));
  EXPECT_EQ(Sound::ClipOf(SE::Item1)->name(), "item2");

  // The first registration of a music key is silent and the second one warns. The wind effect's
  // file serves as the music, as the folder holds only effects.
  Sound::LoadBGM(BGM::Shop, "se/wind");
  EXPECT_FALSE(cap.Contains(LogLevel::Warning, "同じキーを持つBGMを重複して登録しました"));
  Sound::LoadBGM(BGM::Shop, "se/wind");
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "同じキーを持つBGMを重複して登録しました"));
}

TEST_F(SoundTest, RegisteredMusicLoopsAtReducedVolume) {
  Attach();
  Sound::LoadBGM(BGM::Shop, "se/wind");
  EXPECT_TRUE(Sound::PlayBGM(BGM::Shop));
  const auto music = Sound::BGMChannel();
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(Sound::StopBGM());
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundTest, AMissingResourceRegistersAnEmptyEntryThatPlaysNothing) {
  // Removed before Attach, which is when the files are read.
  std::filesystem::remove(FileOf(SE::Coin));
  engine::LogCapture cap;
  Attach();
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Sounds/se/coins_14"));
  EXPECT_TRUE(Sound::IsRegistered(SE::Coin));
  EXPECT_FALSE(Sound::ClipOf(SE::Coin));

  // The warning about the missing file is dropped, so the count below covers the play alone.
  cap.Clear();
  const auto channel = Sound::PlaySE(SE::Coin, false, true);
  // The key counts as registered, so a channel is handed out as usual. With no clip to play, the
  // device is not asked for anything and no further warning is logged.
  ASSERT_TRUE(channel);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(silent->playCount(), 0);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 0);
  EXPECT_TRUE(Sound::PlaySE(SE::Item1)->isPlaying()) << "the others still play";
}

struct VibrationCase {
  bool service;    // the scene has a Haptics service
  bool supported;  // the device has a vibrator
  bool enabled;    // the vibration setting
  bool vibrates;   // a request reaches the vibrator
};

class Vibration : public SoundTest, public testing::WithParamInterface<VibrationCase> {};

TEST_P(Vibration, NeedsTheSettingAndAVibrator) {
  const VibrationCase& c = GetParam();
  // Not each scene has the service, so the first flag decides whether it is added at all.
  engine::Haptics* haptics = c.service ? &scene.Emplace<engine::Haptics>(c.supported) : nullptr;
  Attach();
  Settings(true, c.enabled);
  Sound::PlayVibration(6);
  // Without a service there is no record to read; the case shows that the call returns normally.
  if (!haptics) return;
  EXPECT_EQ(haptics->requests(),
            c.vibrates ? std::vector<std::int64_t>{6} : std::vector<std::int64_t>{});
  // A short request of 6 does not also set off the generic vibration, unlike the 1500 in the test
  // below.
  EXPECT_EQ(haptics->defaultVibrations(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vibration,
                         testing::Values(VibrationCase{true, true, true, true},
                                         VibrationCase{true, true, false, false},
                                         VibrationCase{true, false, true, false},
                                         VibrationCase{false, false, true, false}));

TEST_F(SoundTest, LongVibrationsAlsoUseTheGenericOne) {
  auto& haptics = scene.Emplace<engine::Haptics>(true);
  Attach();
  Sound::PlayVibration(1500);
  EXPECT_EQ(haptics.requests(), std::vector<std::int64_t>{1500});
  EXPECT_EQ(haptics.defaultVibrations(), 1);
}

// Through a loopback device: an effect played by the manager is in the mix.
TEST_F(SoundTest, APlayedEffectReachesTheDevice) {
  const auto device =
      engine::AudioDevice::Open(engine::AudioOutput{engine::AudioOutput::Kind::Loopback, {}});
  Attach(device);
  // Measured before the effect is played, so the later peak must come from it. Silence may still
  // contain dither, hence the small limit instead of zero.
  EXPECT_LE(testaudio::Peak(device->Render(2048)), testaudio::kDither);
  ASSERT_TRUE(Sound::PlaySE(SE::GradeUp));
  EXPECT_GT(testaudio::Peak(device->Render(2048)), 2000);
  EXPECT_EQ(device->playCount(), 1);
}

TEST_F(SoundTest, AttachingAnotherSceneMovesTheHolder) {
  Attach();
  ASSERT_TRUE(Sound::PlaySE(SE::Item1));
  const engine::Ref<engine::GameObject> old = Sound::Holder();
  {
    // The inner block ends the second scene's life while the manager is still attached to it,
    // which is what the last two checks are about.
    engine::Scene next;
    Settings(true, true);  // the new scene's game has settings of its own
    Sound::Attach(next, engine::Resources(dir.path()), silent);
    // The old holder goes once its own scene takes a step, so that scene has to be run even though
    // the manager has left it.
    scene.Step(0.02f);
    EXPECT_FALSE(old) << "the old scene's holder goes";
    ASSERT_TRUE(Sound::PlaySE(SE::Item1));
    EXPECT_EQ(next.Find("Sound"), Sound::Holder().Get());
  }
  EXPECT_FALSE(Sound::Holder()) << "gone with its scene";
  // With its scene gone the manager returns an empty channel instead of making a new holder.
  EXPECT_FALSE(Sound::PlaySE(SE::Item1)) << "no scene to hold channels";
}

// Other parts' tests use the manager without attaching it: nothing plays, nothing warns.
TEST_F(SoundTest, UseBeforeAttachPlaysNothingAndGoesOn) {
  engine::LogCapture cap;
  // The manager gets by without Attach: it registers the effects and uses a device without OpenAL,
  // but has no scene for its channels, so the play returns nothing. Both facts are logged as
  // information, not as warnings.
  EXPECT_FALSE(Sound::PlaySE(SE::Item1));
  EXPECT_TRUE(Sound::StopSE(SE::Item1));
  EXPECT_EQ(cap.Count(LogLevel::Warning), 0);
  EXPECT_TRUE(cap.Contains(LogLevel::Info, "used before Sound::Attach"));
  EXPECT_TRUE(cap.Contains(LogLevel::Info, "no scene to hold the audio channels"));
  EXPECT_FALSE(Sound::Device()->usesOpenAl());
  EXPECT_TRUE(Sound::IsRegistered(SE::Item1));
  Sound::PlayVibration(6);  // no scene, no vibrator: nothing happens
}

}  // namespace
