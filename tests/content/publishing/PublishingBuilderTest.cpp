// The publishing layer in the game scene: the record file opens with the services' start and the
// stage-start event, the stage's first-time progress and grade-up events follow in order, a
// reload keeps the first facade, and with ad ids an interstitial card appears at the ad timer's
// interval and the idle production catches up by the time it was on screen; the analytics keys
// stay out of the log and the record.
#include "content/publishing/PublishingBuilder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "contribution/ContributionArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceLog.h"
#include "production/InitialWheatPackages.h"
#include "production/OilJack.h"
#include "publishing/LumbraPublishing.h"
#include "tests/content/support/SandboxDriver.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/Publishing.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using engine::Vec3;
using Lumbra::LumbraPublishing;
using testing_support::SandboxDriver;

// The game scene as the app makes it: the stand-ins installed first, recording to
// analytics.jsonl beside the saved progress.
struct PublishedGame {
  // With 30 equal frames a second the recorded times are exact: the 15th frame is t = 0.5.
  static constexpr float kDt = 1.0f / 30.0f;

  // The order matters: the saved progress, resources and screen come first, then the services, and
  // the scene loads last, so an event tracked in its first frame finds the publishing layer in
  // place. Without keys the record says keysSet false.
  explicit PublishedGame(const content::PublishingSettings& settings,
                         const Lumbra::GameAnalyticsSettings& keys = {}) {
    // The level is global to the process, so the destructor sets Info for the tests that follow.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);
    scene.Emplace<engine::Resources>(testing_support::ShippedResources());
    scene.Emplace<engine::Screen>();
    content::InstallPublishingServices(scene, settings, keys, record);
    content::InstallGameSystems(scene);
    scene.Load("game", content::BuildGameScene);
  }
  ~PublishedGame() { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  // Reads the file afresh on each call while the game still runs, so it sees what has reached the
  // disk by then. A missing file gives an empty list, which is why callers check the size before
  // they index.
  std::vector<std::string> RecordLines() const {
    std::vector<std::string> lines;
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  // Members are built in this order and destroyed in reverse: the record's path needs the prefs'
  // folder, and the scene goes first, while both still exist.
  testing_support::TempPrefs prefs;                                      // the data folder
  std::filesystem::path record = prefs.directory() / "analytics.jsonl";  // what was sent
  engine::Scene scene;                                                   // the game
};

TEST(PublishingBuilder, TheRecordFileOpensWithTheServicesStartAndTheStageStart) {
  PublishedGame g{content::PublishingSettings{}};
  // One second, well past the 0.5 s at which the services report ready.
  g.Frames(30);
  const auto lines = g.RecordLines();
  ASSERT_GE(lines.size(), 4u);
  // Whole lines are compared, so the order of the fields and the format of the time are fixed as
  // well as the values.
  EXPECT_EQ(
      lines[0],
      R"({"service":"ads","kind":"initialize","keySet":false,"verboseLogging":false,"dataProcessingOptions":[],"t":0.0})");
  EXPECT_EQ(lines[1], R"({"service":"ads","kind":"initialized","consentApplies":false,"t":0.5})");
  // Analytics starts only after the ads service has reported the consent state, though both lines
  // carry the same time.
  EXPECT_EQ(lines[2], R"({"service":"analytics","kind":"initialize","keysSet":false,"t":0.5})");
  EXPECT_EQ(
      lines[3],
      R"({"service":"analytics","kind":"progression","status":"Start","progress":"1","t":0.5})")
      << "tracked at the first frame, sent once the services were ready";
  // The struct keyword is needed because stat also names the function called below.
  struct stat st {};
  ASSERT_EQ(::stat(g.record.c_str(), &st), 0);
  // The mask drops the file type bits; 0600 lets the owner read and write and gives the group and
  // others nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PublishingBuilder, TheAnalyticsKeysNeverReachTheLogTheRecordOrTheRecordFile) {
  // Created before the game, so messages logged during its setup are captured too.
  engine::LogCapture log;
  Lumbra::GameAnalyticsSettings keys;
  // Each of the four values contains the word "secret", so one search finds whichever of them
  // leaks.
  keys.gameAnalyticsAndroidGameKey = "android-game-key-secret";
  keys.gameAnalyticsAndroidSecretKey = "android-secret-key-secret";
  keys.gameAnalyticsIosGameKey = "ios-game-key-secret";
  keys.gameAnalyticsIosSecretKey = "ios-secret-key-secret";
  content::PublishingSettings settings;
  settings.maxVerboseLogging = true;  // every notification logged too
  PublishedGame g{settings, keys};
  g.Frames(30);
  // Sent after the services are ready, so an event with a value passes through the log and the
  // record as well.
  LumbraPublishing::TrackGACustomEvent("Event:Custom", 1.0f);
  g.Frames(1);
  const auto lines = g.RecordLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], R"({"service":"analytics","kind":"initialize","keysSet":true,"t":0.5})")
      << "the keys were handed to the service";
  for (const std::string& line : lines)
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  for (const std::string& line : g.scene.Get<engine::ServiceLog>()->lines())
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  // Without this check an empty capture would let the loop below pass with nothing examined.
  ASSERT_FALSE(log.Entries().empty());
  for (const auto& e : log.Entries())
    EXPECT_EQ(e.message.find("secret"), std::string::npos) << e.message;
}

TEST(PublishingBuilder, TheStagesFirstTimeProgressAndGradeUpsFollowTheStageStartInOrder) {
  SandboxDriver d([](Store::PermanentStore& store) {
    // The index counts from 0, so this is stage 2, which the events name as "2" and "Stage02".
    store.stageIndex = 1;
    store.money = 1000;
    store.player.jetpackGrade = 1;
  });
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  // The walk ends as soon as one canister is on the back, which is enough for the stage's first
  // progress event.
  ASSERT_TRUE(d.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0),
                       [&] { return d.player->backpackCount() > 0; }));
  // Areas are told apart by what they upgrade: the cast gives null for a target that is not an oil
  // jack, so other areas are passed over.
  ContributionArea* jackArea = nullptr;
  for (ContributionArea* area : d.scene.FindObjectsOfType<ContributionArea>())
    if (dynamic_cast<OilJack*>(area->contributeTarget.Get())) jackArea = area;
  ASSERT_NE(jackArea, nullptr);
  const auto& pad = *jackArea->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 0.0f)));
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 6.0f)));
  ASSERT_TRUE(d.WalkTo(jackArea->transform().position(), [&] { return d.Touches(pad); }));
  // The character stands on the area while the money is paid in; the stored grade 2 is the Lv02 of
  // the event below.
  ASSERT_TRUE(d.StepUntil([&] { return d.store().oilJack.grade == 2; }, 8.0f));
  d.Frames(2);
  // Reduces each event to one string: status "Start" with progress "2" becomes "Start 2", and a
  // design event keeps its name. Other kinds, such as initialize, are left out.
  std::vector<std::string> sent;
  for (const auto& line : testing_support::RecordedLines(d.scene, "analytics"))
    if (line["kind"] == "progression")
      sent.push_back(line["status"].get<std::string>() + " " + line["progress"].get<std::string>());
    else if (line["kind"] == "design")
      sent.push_back(line["name"].get<std::string>());
  // Comparing the whole list also fails on an event that is extra, repeated or out of order.
  EXPECT_EQ(sent, (std::vector<std::string>{"Start 2", "Progress:Stage02_00_RedStackUU",
                                            "Event:Stage02_GradeUpRedFactory_Lv02"}));
}

TEST(PublishingBuilder, AReloadKeepsTheFirstFacadeAndTheNextStartIsSentAtOnce) {
  SandboxDriver d;
  d.Frames(30);
  LumbraPublishing* first = LumbraPublishing::Instance();
  ASSERT_NE(first, nullptr);
  d.scene.Reload();
  // Two frames are far less than the 0.5 s the services take to start, so a second start event by
  // now shows that they were not started again.
  d.Frames(2);
  EXPECT_EQ(LumbraPublishing::Instance(), first);
  EXPECT_EQ(d.scene.FindObjectsOfType<LumbraPublishing>().size(), 1u);
  const auto starts = testing_support::RecordedLines(d.scene, "analytics", "progression");
  ASSERT_EQ(starts.size(), 2u);
  // The driver waits 2 s for the tutorial's first camera move, then 30 frames run.
  EXPECT_EQ(starts[1]["t"], 3.133) << "the frame after the reload, the 94th";
}

TEST(PublishingBuilder, AnInterstitialShowsAtTheIntervalAndTheIdleProductionCatchesUp) {
  content::PublishingSettings settings;
  // The last loop of this test searches the record file for this value.
  settings.maxSDKKey = "key-secret";
  settings.maxAndroidInterstitialAdUnitId = testing_support::kInterstitialId;
  settings.adTimerInterval = 5.0f;
  settings.standIn = testing_support::QuickAds();
  PublishedGame g{settings};
  auto& ads = g.scene.Require<engine::AdMediationService>();
  g.Frames(150);  // 5 s; the timer's float sum of frame times lands a hair short
  EXPECT_FALSE(ads.fullScreenAdShown());
  g.Frames(1);
  ASSERT_TRUE(ads.fullScreenAdShown());
  // Ends up as the last "show" line, or stays empty if there is none, and then the comparison
  // fails.
  std::string show;
  for (const std::string& line : g.RecordLines())
    if (line.find(R"("kind":"show")") != std::string::npos) show = line;
  EXPECT_EQ(
      show,
      R"({"service":"ads","kind":"show","adType":"interstitial","placement":"inter-unit-a1b2","t":5.033})")
      << "at the first frame past 5 s of game time";
  auto* jack = g.scene.FindObjectOfType<OilJack>();
  ASSERT_NE(jack, nullptr);
  // The jack must be producing and its pile must have room; otherwise neither the standstill
  // during the ad nor the catch-up after it would prove anything.
  ASSERT_TRUE(jack->State()->isActive);
  const int before = jack->State()->stock.distributions;
  ASSERT_LT(before, jack->MaxStock().distributions);
  for (int i = 0; i < 4; ++i)
    g.scene.Step(60.0f);  // four minutes in front of the game, which stands still
  // 240 s have passed in the scene's steps, yet the stock is the same: production is made up after
  // the ad closes, not while it shows.
  EXPECT_EQ(jack->State()->stock.distributions, before);
  testing_support::TapButton(g.scene, ads.overlay().closeButton(), PublishedGame::kDt);
  g.Frames(1);
  EXPECT_FALSE(ads.fullScreenAdShown());
  // 180 s at one canister per 3 s: the pile is full.
  EXPECT_EQ(jack->State()->stock.distributions, jack->MaxStock().distributions);
  for (const std::string& line : g.RecordLines())
    EXPECT_EQ(line.find("key-secret"), std::string::npos) << line;
}

}  // namespace
