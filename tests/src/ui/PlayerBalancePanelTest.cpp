// The balance panel: the sentinel it starts on, quiet decreases, and the bounce and coin sound of
// gains, the sound no more often than every 0.05 s.
#include "ui/PlayerBalancePanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/support/PanelScene.h"

namespace {

using engine::tween::TweenManager;

// Feeds the balance panel a series of amounts and watches the four things a change can touch: the
// text, the number of running tweens, the two coin channels and the haptic requests. The panel
// compares each new amount with the one it holds: equal does nothing, lower rewrites the text,
// higher also bounces the scaling origin and may clink. Tests call StartAt first to leave the
// starting sentinel behind, then step the scene to follow the bounce, which runs on the scene's
// TweenManager.
class PlayerBalancePanelTest : public testing::Test {
 protected:
  void SetUp() override {
    {
      // Enabling waits for the end of this scope, so the panel has its scaling origin and its text
      // by the time it first runs.
      engine::Scene::BuildScope build(s.scene);
      auto& go = s.scene.CreateGameObject("PlayerBalancePanel");
      panel = &go.AddComponent<UI::PlayerBalancePanel>();
      origin = &engine::ui::RectTransform::Of(s.scene.CreateGameObject("Origin", &go.transform()));
      text = &s.scene.CreateGameObject("Amount", &origin->transform())
                  .AddComponent<engine::ui::Text>();
      panel->scalingOrigin = origin;
      panel->amountText = text;
    }
    s.Step(0.1f, 10);  // a second into the game
  }
  int Tweens() { return TweenManager::Of(s.scene).TotalCount(); }
  engine::Vec3 Scale() const { return origin->transform().localScale(); }
  // Starts from a real balance, as the game's first update does, and forgets its feedback.
  void StartAt(std::int64_t amount) {
    // Quiet only for amounts below the current one; from the sentinel, or from the 200 a loop pass
    // ends on, 100 is a decrease and leaves no tween behind.
    panel->UpdateDisplayTexts(amount);
    s.haptics.ClearRecord();
  }

  testing_support::PanelScene s;
  UI::PlayerBalancePanel* panel = nullptr;
  engine::ui::RectTransform* origin = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(PlayerBalancePanelTest, StartsOnTheSentinelSoTheFirstUpdateIsAQuietDecrease) {
  EXPECT_EQ(text->text(), "2147483647");
  EXPECT_EQ(panel->Amount(), 2147483647);
  // The sentinel is the largest signed 32-bit value, so 1500 compares as lower and takes the path
  // without feedback.
  panel->UpdateDisplayTexts(1500);
  EXPECT_EQ(text->text(), "1500");
  EXPECT_EQ(Tweens(), 0) << "no bounce";
  EXPECT_FALSE(s.Playing(11)) << "no coin";
  EXPECT_TRUE(s.haptics.requests().empty());
}

TEST_F(PlayerBalancePanelTest, TheSameAmountDoesNothingNotEvenTheText) {
  StartAt(100);
  // A foreign text makes a rewrite visible: had the panel written its amount again, this would
  // read 100.
  text->SetText("changed elsewhere");
  panel->UpdateDisplayTexts(100);
  EXPECT_EQ(text->text(), "changed elsewhere");
  EXPECT_EQ(Tweens(), 0);
  EXPECT_FALSE(s.Playing(11));
}

TEST_F(PlayerBalancePanelTest, DecreasesChangeOnlyTheText) {
  StartAt(300);
  panel->UpdateDisplayTexts(120);
  EXPECT_EQ(text->text(), "120");
  EXPECT_EQ(Tweens(), 0);
  EXPECT_FALSE(s.Playing(11));
  EXPECT_FALSE(s.Playing(16));
  EXPECT_TRUE(s.haptics.requests().empty());
}

TEST_F(PlayerBalancePanelTest, AGainBouncesForFifteenHundredthsAndClinksWithATap) {
  StartAt(100);
  // This amount does not fit in 32 bits, so it also checks that the balance stays 64-bit all the
  // way to the text.
  panel->UpdateDisplayTexts(9876543210LL);
  EXPECT_EQ(text->text(), "9876543210");
  EXPECT_TRUE(s.Playing(11));
  EXPECT_EQ(Sound::SEChannel(11)->pitch(), 1.0f);
  EXPECT_EQ(s.haptics.requests(), std::vector<std::int64_t>{6});
  // The steps add up to 0.05, 0.14 and 0.16 s, so the last two checks enclose the end of the
  // bounce at 0.15 s.
  s.Step(0.05f);
  EXPECT_GT(std::abs(Scale().x - 1.0f), 1e-3f) << "bouncing";
  s.Step(0.09f);
  EXPECT_EQ(Tweens(), 1) << "still bouncing at 0.14 s";
  s.Step(0.02f);
  EXPECT_EQ(Tweens(), 0) << "over at 0.16 s";
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
}

TEST_F(PlayerBalancePanelTest, TwoGainsBounceTwiceAndSoundTwiceOnlyMoreThanFiveHundredthsApart) {
  struct Case {
    float gap;         // seconds between the two gains
    bool secondSound;  // the second gain clinks too
  };
  for (const Case c : {Case{0.03f, false}, Case{0.06f, true}}) {
    SCOPED_TRACE(c.gap);
    // Both cases share one scene, so a coin still sounding from the first would be counted in the
    // second.
    Sound::StopAllSEs();
    StartAt(100);
    // Moves past the 0.05 s limit since the previous case's last coin, so the first gain here is
    // sure to clink.
    s.Step(0.2f);
    panel->UpdateDisplayTexts(150);
    s.Step(c.gap);
    EXPECT_EQ(Tweens(), 1) << "the first bounce still runs";
    panel->UpdateDisplayTexts(200);
    EXPECT_EQ(text->text(), "200");
    EXPECT_EQ(Tweens(), 1) << "the first bounce was finished and a second one began";
    // Coin alternates between its two channels, so a second sound would not cut the first.
    EXPECT_EQ(int(s.Playing(11)) + int(s.Playing(16)), c.secondSound ? 2 : 1);
    EXPECT_EQ(s.haptics.requests().size(), c.secondSound ? 2u : 1u);
    // With a gap of 0.03 s the first bounce would have ended by now (0.03 + 0.14 = 0.17 s), so the
    // tween still counted must be the second.
    s.Step(0.14f);
    EXPECT_EQ(Tweens(), 1) << "the second bounce lasts its own 0.15 s";
    s.Step(0.02f);
    EXPECT_EQ(Tweens(), 0);
    EXPECT_EQ(Scale(), engine::Vec3(1.0f));
  }
}

}  // namespace
