// The ad mediation stand-in: initialisation and loading in unscaled time, failures from the
// seeded random source, the full-screen card that holds the game until its close button is
// tapped, the rewarded ad's reward, the banner at the adaptive height, the consent card, the
// debugger's list, and what it records (never the key).
#include "engine/services/AdMediationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/services/AdsTestScene.h"

namespace {

using engine::AdMediationService;
using engine::testing::AdsTestScene;
using Kind = AdMediationService::AdKind;
using State = AdMediationService::UnitState;

// Drives the ad service through scripted frames of 0.1 s and checks the notifications, unit states
// and recorded lines that come out. The tuning turns each delay into a frame count: 0.5 s of
// initialisation is 5 frames, a 1 s load is 10 and the 3 s countdown of a card is 30. Ready brings
// a scene to the point where an ad can be shown; a Heard subscribed after it collects just what
// the show brings. Notifications arrive on a later frame than the call that causes them, so the
// tests step frames before they compare the names.
AdMediationService::Settings Tuning() {
  AdMediationService::Settings s;
  s.initializeSeconds = 0.5f;
  s.loadSeconds = 1.0f;
  s.cardSeconds = 3.0f;
  return s;
}

// Every notification of one kind, in order, as "name:id".
struct Heard {
  std::vector<std::string> names;
  // The subscriptions hold a pointer to this object, so it has to stay at its address, and no
  // frame may be stepped once it is gone.
  void Listen(AdMediationService& ads, Kind kind) {
    auto& e = ads.events(kind);
    // Keeping the name as a bare pointer is enough, because the callers below pass string
    // literals, which live as long as the program.
    auto add = [this](const char* name) {
      return [this, name](const AdMediationService::AdInfo& info) {
        names.push_back(std::string(name) + ":" + info.adUnitId);
      };
    };
    e.loaded.Subscribe(add("loaded"));
    e.loadFailed.Subscribe(add("loadFailed"));
    e.displayed.Subscribe(add("displayed"));
    e.clicked.Subscribe(add("clicked"));
    e.hidden.Subscribe(add("hidden"));
    e.displayFailed.Subscribe(add("displayFailed"));
    e.revenuePaid.Subscribe(add("revenuePaid"));
    e.rewardReceived.Subscribe(add("rewardReceived"));
  }
};

// Initialised and with a loaded ad of the kind ("unit-1").
void Ready(AdsTestScene& s, Kind kind) {
  s.ads.Initialize();
  // Covers the 0.5 s of initialisation; a load asked for before that ends fails instead of
  // waiting.
  s.Frames(5);
  s.ads.LoadAd(kind, "unit-1");
  s.Frames(10);
  // A failed ASSERT returns from this helper only, and it needs a function returning void, so the
  // helper cannot hand back a result.
  ASSERT_TRUE(s.ads.IsAdReady(kind, "unit-1"));
}

TEST(AdMediationService, InitialisesAfterItsDelayAndLoadsAnAdAfterTheLatency) {
  AdsTestScene s(Tuning());
  int initialised = 0;
  s.ads.onInitialized().Subscribe([&] { ++initialised; });
  s.ads.SetSdkKey("key-that-stays-secret");
  s.ads.Initialize();
  // 0.4 s have passed, one frame short of the delay; the next frame completes it.
  s.Frames(4);
  EXPECT_FALSE(s.ads.isInitialized());
  s.Frames(1);
  EXPECT_TRUE(s.ads.isInitialized());
  EXPECT_EQ(initialised, 1);

  Heard heard;
  heard.Listen(s.ads, Kind::Interstitial);
  s.ads.LoadAd(Kind::Interstitial, "unit-1");
  EXPECT_EQ(s.ads.StateOf(Kind::Interstitial, "unit-1"), State::Loading);
  s.Frames(9);
  EXPECT_FALSE(s.ads.IsAdReady(Kind::Interstitial, "unit-1"));
  s.Frames(1);
  EXPECT_TRUE(s.ads.IsAdReady(Kind::Interstitial, "unit-1"));
  EXPECT_EQ(heard.names, (std::vector<std::string>{"loaded:unit-1"}));

  // With no card up, game time keeps pace with the delays: initialised after 5 frames at 0.5,
  // loaded 10 frames later at 1.5. Setting the key adds no line of its own.
  const auto lines = s.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "initialize");
  EXPECT_EQ(lines[0]["keySet"], true);
  EXPECT_EQ(lines[1]["kind"], "initialized");
  EXPECT_DOUBLE_EQ(lines[1]["t"].get<double>(), 0.5);
  EXPECT_EQ(lines[2]["kind"], "load");
  EXPECT_EQ(lines[2]["placement"], "unit-1");
  EXPECT_EQ(lines[3]["kind"], "loaded");
  EXPECT_DOUBLE_EQ(lines[3]["t"].get<double>(), 1.5);
  // Searches the raw text rather than chosen fields, so the key would be found wherever in a line
  // it turned up.
  for (const std::string& line : s.log.lines())
    EXPECT_EQ(line.find("key-that-stays-secret"), std::string::npos) << line;
}

TEST(AdMediationService, ALoadBeforeInitialisationFails) {
  AdsTestScene s(Tuning());
  Heard heard;
  heard.Listen(s.ads, Kind::Rewarded);
  // Initialize was not called, so the load is refused. The refusal still comes as a notification
  // after a frame, and its line carries the error code.
  s.ads.LoadAd(Kind::Rewarded, "unit-1");
  s.Frames(1);
  EXPECT_EQ(heard.names, (std::vector<std::string>{"loadFailed:unit-1"}));
  EXPECT_EQ(s.Lines("loadFailed")[0]["errorCode"], AdMediationService::kNotInitialized);
}

TEST(AdMediationService, LoadsFailAtTheConfiguredRateAndASeededRunRepeats) {
  // Plays twelve loads in a fresh scene and writes one letter for each, R for ready and F for
  // failed, so that whole runs compare as strings.
  auto outcomes = [](float rate, std::uint64_t seed) {
    AdMediationService::Settings tuning = Tuning();
    tuning.loadFailureRate = rate;
    // A new scene starts the random source from the seed again; sharing one scene would let the
    // first run change the draws of the second.
    AdsTestScene s(tuning, seed);
    s.ads.Initialize();
    s.Frames(5);
    std::string out;
    for (int i = 0; i < 12; ++i) {
      s.ads.LoadAd(Kind::Interstitial, "unit-1");
      s.Frames(10);
      const State state = s.ads.StateOf(Kind::Interstitial, "unit-1");
      out += state == State::Ready ? 'R' : 'F';
      if (state == State::Ready) {
        s.ads.ShowAd(Kind::Interstitial, "unit-1");  // used up, so the next load runs
        // 31 frames pass the 30 of the countdown. Any earlier, the close call would return false
        // and leave the card up.
        s.Frames(31);
        s.ads.CloseFullScreenAd();
        // Lets the notifications of the closed ad out before the next load is asked for.
        s.Frames(1);
      }
    }
    return out;
  };
  EXPECT_EQ(outcomes(1.0f, 1), "FFFFFFFFFFFF");
  EXPECT_EQ(outcomes(0.0f, 1), "RRRRRRRRRRRR");
  const std::string half = outcomes(0.5f, 7);
  EXPECT_EQ(half, outcomes(0.5f, 7));
  // Needs a seed that gives both letters within twelve draws; after a change in how numbers are
  // drawn, an unlucky seed could give just one.
  EXPECT_NE(half.find('R'), std::string::npos);
  EXPECT_NE(half.find('F'), std::string::npos);
}

TEST(AdMediationService, AFullScreenAdHoldsTheGameUntilItsCloseButtonIsTapped) {
  AdsTestScene s(Tuning());
  Ready(s, Kind::Interstitial);
  Heard heard;
  heard.Listen(s.ads, Kind::Interstitial);
  // Read before the show, so that game time passing behind the card would appear as a difference.
  const double gameTime = s.scene.time().time();
  s.ads.ShowAd(Kind::Interstitial, "unit-1");
  ASSERT_TRUE(s.ads.overlay().cardShown());
  EXPECT_EQ(s.ads.overlay().closeButton(), nullptr) << "the countdown first";
  // 2.9 s of the 3 s countdown, so the button must still be missing.
  s.Frames(29);
  EXPECT_EQ(s.ads.overlay().closeButton(), nullptr);
  // Tapping the face counts as a click on the ad and is what puts "clicked" in the list below. The
  // tap's two frames also carry the countdown past its end.
  s.Tap(s.ads.overlay().cardFace());  // frames 30 and 31: three seconds are up
  EXPECT_DOUBLE_EQ(s.scene.time().time(), gameTime) << "the game stands still";
  EXPECT_TRUE(heard.names.empty()) << "the game hears nothing while the ad is up";
  ASSERT_NE(s.ads.overlay().closeButton(), nullptr);

  s.Tap(s.ads.overlay().closeButton());
  EXPECT_FALSE(s.ads.overlay().cardShown());
  EXPECT_FALSE(s.scene.time().held());
  EXPECT_TRUE(heard.names.empty()) << "the frame of the tap was still held";
  // The first frame that is not held delivers the waiting notifications in the order they
  // happened.
  s.Frames(1);
  EXPECT_EQ(heard.names, (std::vector<std::string>{"displayed:unit-1", "revenuePaid:unit-1",
                                                   "clicked:unit-1", "hidden:unit-1"}));
  EXPECT_EQ(s.ads.StateOf(Kind::Interstitial, "unit-1"), State::Idle) << "used up";
  EXPECT_GT(s.scene.time().time(), gameTime);
}

TEST(AdMediationService, ARewardedAdPaysItsRewardBeforeItIsHidden) {
  AdsTestScene s(Tuning());
  Ready(s, Kind::Rewarded);
  Heard heard;
  heard.Listen(s.ads, Kind::Rewarded);
  s.ads.ShowAd(Kind::Rewarded, "unit-1");
  EXPECT_FALSE(s.ads.CloseFullScreenAd()) << "not before the countdown ends";
  s.Frames(31);
  // Closes through the service instead of a tap; the result tells whether the countdown had ended.
  EXPECT_TRUE(s.ads.CloseFullScreenAd());
  s.Frames(1);
  // A game that reacts to "hidden" can count on having been given the reward already.
  EXPECT_EQ(heard.names, (std::vector<std::string>{"displayed:unit-1", "revenuePaid:unit-1",
                                                   "rewardReceived:unit-1", "hidden:unit-1"}));
}

TEST(AdMediationService, ShowingWithoutALoadedAdFailsToDisplay) {
  AdsTestScene s(Tuning());
  s.ads.Initialize();
  s.Frames(5);
  Heard heard;
  heard.Listen(s.ads, Kind::Interstitial);
  // Nothing was loaded, so the call puts up no card and leads to a single displayFailed on the
  // next frame.
  s.ads.ShowAd(Kind::Interstitial, "unit-1");
  s.Frames(1);
  EXPECT_FALSE(s.ads.overlay().cardShown());
  EXPECT_EQ(heard.names, (std::vector<std::string>{"displayFailed:unit-1"}));
}

TEST(AdMediationService, TheBannerShowsOnceLoadedAndAskedForAtTheAdaptiveHeightTimesTheDensity) {
  AdsTestScene s(Tuning());
  s.screen.SetSize(1080, 1920);
  s.screen.SetDpi(320.0f);  // two pixels per dp; 540 dp wide
  s.ads.Initialize();
  s.Frames(5);
  s.ads.CreateBanner("banner-1", engine::Vec4{1.0f},
                     AdMediationService::BannerPosition::BottomCenter);
  // Asked for while the banner is still loading, which its creation began without a LoadAd call.
  // The wish is remembered: nothing shows after 0.9 s, and the banner is up after 1.1 s.
  s.ads.ShowBanner("banner-1");
  s.Frames(9);
  EXPECT_FALSE(s.ads.bannerShown());
  s.Frames(2);
  ASSERT_TRUE(s.ads.bannerShown());
  EXPECT_FLOAT_EQ(s.ads.AdaptiveBannerHeight(540.0f), 50.0f);
  EXPECT_FLOAT_EQ(s.ads.AdaptiveBannerHeight(800.0f), 90.0f) << "a tablet-wide screen";
  s.Frames(1);  // laid out
  const auto strip =
      s.scene.Find("Banner")->GetComponent<engine::ui::RectTransform>()->screenRect();
  // 50 dp at two pixels per dp make 100 pixels. A bottom banner has y = 0, so y counts up from the
  // bottom edge, and the strip spans the full width.
  EXPECT_FLOAT_EQ(strip.height, 100.0f);
  EXPECT_FLOAT_EQ(strip.y, 0.0f);
  EXPECT_FLOAT_EQ(strip.width, 1080.0f);
  s.ads.HideBanner("banner-1");
  // Hiding takes effect within the call; no frame is needed.
  EXPECT_FALSE(s.ads.bannerShown());
  EXPECT_FALSE(s.scene.time().held()) << "a banner never stops the game";
}

TEST(AdMediationService, TheConsentCardHoldsTheGameUntilItIsAccepted) {
  AdMediationService::Settings tuning = Tuning();
  tuning.consentApplies = true;
  AdsTestScene s(tuning);
  int dismissed = 0;
  s.ads.onConsentDialogDismissed().Subscribe([&] { ++dismissed; });
  s.ads.Initialize();
  s.Frames(5);
  ASSERT_TRUE(s.ads.ConsentDialogApplies());
  s.ads.ShowConsentDialog();
  s.Frames(2);
  EXPECT_TRUE(s.scene.time().held());
  s.Tap(s.ads.overlay().consentButton());
  // One frame after the tap, by which the hold is lifted and the dismissal has been delivered.
  s.Frames(1);
  EXPECT_FALSE(s.scene.time().held());
  EXPECT_EQ(dismissed, 1);
  // Accepting settles the question for this service, although the setting it was built with still
  // says that consent applies.
  EXPECT_FALSE(s.ads.ConsentDialogApplies());
}

TEST(AdMediationService, TheDebuggerListsTheUnitsAndTheirStatesButNeverTheKey) {
  AdsTestScene s(Tuning());
  s.ads.SetSdkKey("key-that-stays-secret");
  s.ads.SetTestDeviceAdvertisingIds({"0f1e2d3c-0000-4000-8000-00000000abcd"});
  s.ads.Initialize();
  s.Frames(5);
  s.ads.LoadAd(Kind::Interstitial, "inter-unit-a1b2");
  s.ads.ShowMediationDebugger();
  s.Frames(12);  // the load goes on behind the debugger
  ASSERT_TRUE(s.ads.mediationDebuggerShown());
  const std::string text = s.ads.overlay().debuggerText();
  EXPECT_NE(text.find("Service: initialised"), std::string::npos) << text;
  EXPECT_NE(text.find("SDK key: set"), std::string::npos) << text;
  EXPECT_NE(text.find("Test mode: on (1 test device)"), std::string::npos) << text;
  // The list shows just the last four characters of a unit's id: "inter-unit-a1b2" becomes
  // "…a1b2".
  EXPECT_NE(text.find("Interstitial …a1b2: Ready"), std::string::npos) << text;
  EXPECT_EQ(text.find("key-that-stays-secret"), std::string::npos);
  EXPECT_EQ(s.Lines("testDevices")[0]["count"], 1);
  EXPECT_EQ(s.log.lines()[0].find("0f1e2d3c"), std::string::npos) << "no advertising id";
  s.Tap(s.ads.overlay().debuggerCloseButton());
  EXPECT_FALSE(s.ads.mediationDebuggerShown());
  EXPECT_FALSE(s.scene.time().held());
}

}  // namespace
