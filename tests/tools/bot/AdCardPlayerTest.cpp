// The bot in front of the ad service's cards: it accepts the consent card through its button,
// lifts a finger that was down, leaves an ad card alone while its countdown runs and closes it
// with a tap on the close button once that shows; with no card up it does nothing.
#include "tools/bot/AdCardPlayer.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/src/support/Publishing.h"
#include "tools/bot/Actions.h"

namespace {

using testing_support::PublishingScene;

engine::AdMediationService::Settings WithConsent() {
  engine::AdMediationService::Settings s = testing_support::QuickAds();  // cards close after 3 s
  s.consentApplies = true;
  return s;
}

// The bot's part in front of the cards, stepped a frame of 0.1 s at a time.
struct CardBot {
  explicit CardBot(PublishingScene& p) : p(p), finger(engine::Input::Of(p.scene)), cards(p.scene) {}
  // One frame: whether a card was up when the bot looked.
  bool Frame() {
    bool up = false;
    if (finger.BeginFrame()) up = cards.Act(finger);
    p.scene.Step(0.1f);
    return up;
  }
  PublishingScene& p;
  bot::Actions finger;
  bot::AdCardPlayer cards;
};

TEST(AdCardPlayer, AcceptsTheConsentCardThroughItsButton) {
  PublishingScene p(testing_support::WithAllAdUnits, WithConsent());
  CardBot b(p);
  EXPECT_FALSE(b.Frame()) << "nothing is up before the service has started";
  for (int i = 0; i < 10 && !p.ads().overlay().consentShown(); ++i)
    b.Frame();
  ASSERT_TRUE(p.ads().overlay().consentShown());
  EXPECT_TRUE(p.scene.time().held());
  EXPECT_TRUE(b.Frame()) << "the tap on accept";
  b.Frame();  // its release
  EXPECT_FALSE(p.ads().overlay().consentShown());
  EXPECT_FALSE(p.scene.time().held());
  EXPECT_EQ(b.cards.answered(), 1);
  EXPECT_EQ(p.Lines("ads", "consentGiven").size(), 1u);
}

TEST(AdCardPlayer, LiftsTheFingerAndClosesAnAdCardOnceItsCountdownEnds) {
  PublishingScene p(testing_support::WithAllAdUnits);
  CardBot b(p);
  for (int i = 0; i < 30 && !Lumbra::LumbraPublishing::IsInterstitialAdReady(); ++i)
    b.Frame();
  ASSERT_TRUE(Lumbra::LumbraPublishing::IsInterstitialAdReady());
  b.finger.Press({100.0f, 100.0f});  // steering when the ad comes
  Lumbra::LumbraPublishing::ShowInterstitialAd();
  ASSERT_TRUE(p.ads().fullScreenAdShown());
  EXPECT_TRUE(b.Frame());
  EXPECT_FALSE(b.finger.pressed()) << "the finger comes off the screen";
  // 3 s of countdown in frames of 0.1 s: the close button shows in the 30th frame's look.
  for (int frame = 2; frame <= 30; ++frame) {
    ASSERT_TRUE(b.Frame());
    ASSERT_TRUE(p.ads().fullScreenAdShown()) << "closed at frame " << frame;
  }
  EXPECT_EQ(b.cards.answered(), 0);
  EXPECT_TRUE(b.Frame()) << "the tap on the close button";
  EXPECT_EQ(b.cards.answered(), 1);
  b.Frame();  // its release
  EXPECT_FALSE(p.ads().fullScreenAdShown());
  EXPECT_FALSE(p.scene.time().held());
  EXPECT_EQ(p.Lines("ads", "hidden").size(), 1u);
  EXPECT_FALSE(b.Frame()) << "nothing is up any more";
}

}  // namespace
