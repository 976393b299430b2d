// The arrival cue: which effect an item's arrival plays, unlooped, and the 6 ms tap with it.
#include "sound/ArrivalCue.h"

#include <gtest/gtest.h>

#include "data/store/ConfigStore.h"
#include "engine/services/Haptics.h"
#include "sound/Sound.h"
#include "tests/engine/audio/TestTones.h"

namespace {

// Gives each test its own folder of short tones, one file per effect, and a scene with a vibrator.
// The config store and the sound manager are shared by the whole process, so TearDown puts both
// back before the next test.
class ArrivalCueTest : public testing::Test {
 protected:
  void SetUp() override {
    // The files must be there before Attach, which loads the effects from this folder.
    for (SE key : AllSEs)
      ASSERT_TRUE(testaudio::WriteTone(
          dir.path() / "sounds" / (std::string(ResourceNameOf(key)) + ".wav"), 0.3f));
    Store::ConfigStore::Instance().soundEnabled = true;
    Store::ConfigStore::Instance().vibrationEnabled = true;
    Sound::Attach(scene, engine::Resources(dir.path()), engine::AudioDevice::OpenSilent());
  }
  void TearDown() override {
    Sound::Shutdown();
    Store::ConfigStore::Instance().soundEnabled = false;
    Store::ConfigStore::Instance().vibrationEnabled = false;
  }

  testaudio::TempDir dir;
  engine::Scene scene;
  // Made inside scene, so it has to be declared after it.
  engine::Haptics& haptics = scene.Emplace<engine::Haptics>(true);
};

TEST_F(ArrivalCueTest, YellowOilArrivesWithItem2AndEveryOtherKindWithItem1) {
  struct Case {
    ItemType kind;
    int channel;  // the effect's own channel: Item1 is 1, Item2 is 2
  };
  // Flour is the one kind here that gets Item2.
  for (const Case& c : {Case{ItemType::Flour, 2}, Case{ItemType::Wheat, 1},
                        Case{ItemType::Unchi, 1}, Case{ItemType::Donut01Plain, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // A tone or a vibration left from the case before would spoil the checks, as no time passes
    // between cases.
    Sound::StopAllSEs();
    haptics.ClearRecord();
    ArrivalCue::PlayForItem(c.kind);
    // Looks at both channels, so the wrong effect playing along would fail too.
    for (int i : {1, 2})
      EXPECT_EQ(Sound::SEChannel(i)->isPlaying(), i == c.channel) << "channel " << i;
    EXPECT_FALSE(Sound::SEChannel(c.channel)->loop());
    EXPECT_EQ(haptics.requests(), std::vector<std::int64_t>{6});
  }
}

TEST_F(ArrivalCueTest, AnyEffectCanMarkAnArrival) {
  ArrivalCue::Play(SE::Item4);
  EXPECT_TRUE(Sound::SEChannel(4)->isPlaying());
  EXPECT_EQ(haptics.requests(), std::vector<std::int64_t>{6});
}

}  // namespace
