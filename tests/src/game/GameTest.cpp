/*
 * Runs the game shell in a small scene and checks start-up from a saved record, timed saving,
 * pausing, and the governor that lowers the frame rate or the quality. The analytics sink, the
 * progression event and the run controller's links all append to one list of strings, so a test
 * can compare which calls were made and in what order. The preference store outlasts a rebuild of
 * the scene, so a second build starts from what the first one saved.
 */
#include "game/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/MasterData.h"
#include "data/store/ConfigStore.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/LumbraPublishing.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using Store::PermanentStore;

std::filesystem::path ResourceRoot() {
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    return std::filesystem::path(source) / "resources";
  // Without the environment variable, the search starts from the path of the running test binary,
  // so the resources must be reachable from there.
  return *engine::Resources::FindRoot(std::filesystem::read_symlink("/proc/self/exe").string());
}

// The game scene reduced to the game shell, its frame counter and the run controller's object;
// every call the game makes into other parts is recorded.
class GameTest : public ::testing::Test {
 protected:
  // The services and both subscriptions are in place before a test builds the scene, so calls made
  // during start-up are recorded too.
  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    scene_.Emplace<engine::Resources>(ResourceRoot());
    scene_.Emplace<engine::Input>();
    prefs_.Install(scene_);  // a fresh game, as in a new process
    analytics_ = GameAnalyticsEventTracker::Sink().Subscribe(
        [this](const std::string& name) { calls_.push_back(name); });
    progress_ = Lumbra::LumbraPublishing::OnGAProgressEventTracked().Subscribe(
        [this](Lumbra::LumbraPublishing::ProgressionStatus status, const std::string& p,
               std::optional<int>) {
          // Other statuses are ignored, so the list holds stage starts such as "start 1" and no
          // later progress of the stage.
          if (status == Lumbra::LumbraPublishing::ProgressionStatus::Start)
            calls_.push_back("start " + p);
        });
  }
  void TearDown() override {
    // Both callbacks capture this fixture, so they must be gone before it is destroyed.
    GameAnalyticsEventTracker::Sink().Unsubscribe(analytics_);
    Lumbra::LumbraPublishing::OnGAProgressEventTracked().Unsubscribe(progress_);
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  }

  // Stores a saved record of the shipped game with the given phase and stage.
  void StoreSavedRecord(int nextGamePhase, int stageIndex) {
    BuildScene();  // a first run writes a valid record of this build
    // The record is read when the scene is built, so these edits take effect at the next
    // BuildScene call.
    PermanentStore::Instance().nextGamePhase = static_cast<GamePhase>(nextGamePhase);
    PermanentStore::Instance().stageIndex = stageIndex;
    PermanentStore::Instance().Save(true);
    // Drops the calls of the preparatory run, which leaves the list to the build under test.
    calls_.clear();
  }

  // Loads the scene and runs one frame, so start-up is complete on return. The links are set
  // inside the builder, ahead of that frame, because a saved run phase calls them during start-up.
  // After each build run_ points to the newest controller object.
  void BuildScene() {
    scene_.Load("game", [this](engine::Scene& s) {
      auto& gameObject = s.CreateGameObject("Game");
      gameObject.SetTag(Game::Tag);
      Game& game = gameObject.AddComponent<Game>();
      game.fpsCounter = &s.CreateGameObject("FpsCounter").AddComponent<FpsCounter>();
      run_ = &s.CreateGameObject("RunGameController");
      game.links.runGameController = run_;
      game.links.initializeRunGamePlayer = [this](const auto& state) {
        calls_.push_back(state ? "initializeRunGamePlayer with state" : "initializeRunGamePlayer");
      };
      game.links.allowToRun = [this] { calls_.push_back("allowToRun"); };
    });
    scene_.Step(0.02f);
  }

  void Run(float seconds, float dt) {
    // Adding 0.5 before the cast rounds to the nearest frame count: 9.99 s at 40 fps is 399.6,
    // which gives 400 frames.
    for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames)
      scene_.Step(dt);
  }

  // Members are destroyed in reverse order, so the store outlives the scene it is installed in.
  testing_support::TempPrefs prefs_;      // the game's preference store
  engine::Scene scene_;                   // the game scene
  engine::GameObject* run_ = nullptr;     // the run controller's object
  std::vector<std::string> calls_;        // calls into other parts, in order
  engine::SubscriptionId analytics_ = 0;  // the analytics events recorded into calls_
  engine::SubscriptionId progress_ = 0;   // the stage-start progression events, likewise
};

TEST_F(GameTest, FreshInstallStartsANewStageInTheIdlePhase) {
  BuildScene();
  const PermanentStore& store = PermanentStore::Instance();
  EXPECT_EQ(Game::Instance(), Game::Instance(scene_));
  ASSERT_NE(Game::Instance(), nullptr);
  EXPECT_EQ(Game::Phase(), GamePhase::Idle);
  EXPECT_FALSE(run_->activeSelf());
  EXPECT_EQ(store.nextGamePhase, GamePhase::Idle);
  EXPECT_TRUE(store.stageIsInitialized);
  EXPECT_EQ(scene_.time().targetFrameRate(), 30);
  EXPECT_FALSE(scene_.Require<engine::Input>().multiTouchEnabled());
  EXPECT_EQ(calls_, (std::vector<std::string>{"start 1"}));

  // The record is sized from the shipped master data and the scene.
  EXPECT_EQ(store.highScoreByStage.size(), static_cast<size_t>(MasterData::TotalStageCount()));
  EXPECT_EQ(store.gardens.size(), 4u);
  EXPECT_EQ(store.fruitsAreas1.size(), 4u);
  EXPECT_EQ(store.donutsFactories.size(), 0u);  // no idle controller in this scene
  EXPECT_EQ(store.directSalesTables.size(), MasterData::DirectSalesTables().size());
  EXPECT_EQ(store.workers.size(), 0u);
  EXPECT_EQ(store.player.stock.toppings.size(), 20u);
  EXPECT_FALSE(Store::ConfigStore::Instance().soundEnabled);
}

TEST_F(GameTest, SavedPhaseChoosesHowTheStageBegins) {
  struct Case {
    int savedPhase;
    GamePhase phase;
    bool runActive;
    std::vector<std::string> calls;
  };
  // Of these saved values only 1 resumes a run; 2 begins in the idle phase just like 0. The stage
  // start is reported first, then the run player is initialized without a state, and running is
  // allowed last. The event carries the stored index plus one, so index 2 is reported as stage 3.
  const Case cases[] = {
      {0, GamePhase::Idle, false, {"start 3"}},
      {2, GamePhase::Idle, false, {"start 3"}},
      {1, GamePhase::Run, true, {"start 3", "initializeRunGamePlayer", "allowToRun"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedPhase);
    StoreSavedRecord(c.savedPhase, 2);
    BuildScene();
    EXPECT_EQ(Game::Phase(), c.phase);
    EXPECT_EQ(run_->activeSelf(), c.runActive);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(PermanentStore::Instance().stageIndex, 2);
  }
}

TEST_F(GameTest, AutosavesEverySecondAndFlushesEveryTenSeconds) {
  BuildScene();
  PermanentStore& store = PermanentStore::Instance();
  store.money = 77;
  // Tells the two levels of saving apart: the installed store shows what the game has set, while a
  // second store on the same directory sees only what has reached the disk.
  auto onDisk = [this] {
    engine::PreferenceStore reader(prefs_.directory());  // what a new process would read
    return reader.GetString(PermanentStore::PlayerPrefsKey);
  };
  // 55 frames take the clock past the first autosave but nowhere near the first flush.
  Run(1.1f, 0.02f);
  EXPECT_NE(prefs_.store().GetString(PermanentStore::PlayerPrefsKey).find("\"money\":77"),
            std::string::npos);
  EXPECT_EQ(onDisk().find("\"money\":77"), std::string::npos);
  // With the 1.1 s before, this makes about 10.7 s in all.
  Run(9.6f, 0.02f);  // past 10.5 s
  EXPECT_NE(onDisk().find("\"money\":77"), std::string::npos);
}

TEST_F(GameTest, PauseSavesWithoutFlushing) {
  BuildScene();
  PermanentStore::Instance().money = 5;
  scene_.SendApplicationPause(true);
  EXPECT_NE(prefs_.store().GetString(PermanentStore::PlayerPrefsKey).find("\"money\":5"),
            std::string::npos);
  engine::PreferenceStore reader(prefs_.directory());
  EXPECT_EQ(reader.GetString(PermanentStore::PlayerPrefsKey).find("\"money\":5"),
            std::string::npos);
  // A new amount makes an unwanted save on resume visible, since the store must still lack it.
  PermanentStore::Instance().money = 6;
  scene_.SendApplicationPause(false);  // resuming does nothing
  EXPECT_EQ(prefs_.store().GetString(PermanentStore::PlayerPrefsKey).find("\"money\":6"),
            std::string::npos);
}

TEST_F(GameTest, GovernorLowersTheRateOrTheQualityOneStepAtATime) {
  struct Case {
    float fps;
    int targetFrameRate;  // set after start-up
    int expectedRate;
    int expectedQuality;  // from 2
    const char* message;  // nullptr: no change logged
    std::vector<std::string> events;
  };
  // A target of -1 or 60 is first brought to 30 while the quality stays at 2, even at 20 fps. The
  // quality falls only once the target is already 30 and the measured rate is too low, as in the
  // second case. At 40 fps with a target of 30 neither changes.
  const Case cases[] = {
      {40, 30, 30, 2, nullptr, {}},
      {20, 30, 30, 1, "Quality Level: 2 -> 1", {"Event:DecreaseQualityLevel"}},
      {44, -1, 30, 2, "targetFrameRate: -1 -> 30", {"Event:DecreaseTargetFrameRate"}},
      {20, 60, 30, 2, "targetFrameRate: 60 -> 30", {"Event:DecreaseTargetFrameRate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fps);
    BuildScene();
    // Start-up sets the target to 30 itself, so the values of the case have to be applied after
    // the build.
    scene_.time().SetQualityLevel(2);
    scene_.time().SetTargetFrameRate(c.targetFrameRate);
    // Removes the stage start, so the list holds just the governor's events.
    calls_.clear();
    engine::LogCapture log;
    Run(9.99f, 1.0f / c.fps);  // the governor first runs at 10 s of the scene's life
    // Crosses the 10 s mark and stops long before 20 s, so a single governor call is observed.
    Run(0.5f, 1.0f / c.fps);
    EXPECT_EQ(scene_.time().targetFrameRate(), c.expectedRate);
    EXPECT_EQ(scene_.time().qualityLevel(), c.expectedQuality);
    EXPECT_EQ(calls_, c.events);
    // The measured rate is logged even when nothing is lowered.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "fps: "));
    if (c.message) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.message));
    } else {
      // Both change messages contain the arrow, so its absence shows that neither value was
      // changed.
      EXPECT_FALSE(log.Contains(engine::LogLevel::Info, " -> "));
    }
  }
}

TEST_F(GameTest, QualityKeepsFallingEveryTenSecondsWhileSlow) {
  BuildScene();
  scene_.time().SetQualityLevelCount(4);
  scene_.time().SetQualityLevel(3);
  // The calls near 10, 20 and 30 s take the quality from 3 to 2, 1 and 0, while the target rate is
  // already at 30 and stays there.
  Run(30.3f, 0.05f);  // three governor calls at 20 fps
  EXPECT_EQ(scene_.time().qualityLevel(), 0);
  EXPECT_EQ(scene_.time().targetFrameRate(), 30);
}

TEST_F(GameTest, AnimationStateIsHandedOnUnchanged) {
  BuildScene();
  engine::AnimatorStateInfo state;
  state.shortNameHash = 42;
  std::optional<engine::AnimatorStateInfo> received;
  // The link is looked up when it is called, so replacing it after start-up still takes effect.
  Game::Instance()->links.initializeRunGamePlayer = [&](const auto& s) { received = s; };
  Game::Instance()->InitializeRunGamePlayer(state);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->shortNameHash, 42);
}

TEST_F(GameTest, InstanceIsClearedWithTheScene) {
  BuildScene();
  Game* first = Game::Instance();
  ASSERT_NE(first, nullptr);
  // Leaves the idle phase first; otherwise finding the idle phase after the reload would prove
  // nothing.
  Game::Instance()->InitializeRunGame();
  EXPECT_EQ(Game::Phase(), GamePhase::Run);
  EXPECT_TRUE(run_->activeSelf());
  BuildScene();  // a reload builds a new game
  // A new game may be placed at the address of the old one, so the phase, not the pointer, shows
  // that it is new.
  EXPECT_NE(Game::Instance(), nullptr);
  EXPECT_EQ(Game::Phase(), GamePhase::Idle);
}

}  // namespace
