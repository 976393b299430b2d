// The debug menu's operations on the idle scene: the stage input's rules, the money and grade
// sliders, the pause while the menu is open, the Ads switch over a running ad timer, the oil
// sliders and the restart.
#include "debugmenu/DebugMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/MasterData.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Errors.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Json.h"
#include "game/Collectable.h"
#include "player/Player.h"
#include "publishing/AdTimer.h"
#include "tests/src/debugmenu/MenuField.h"
#include "tests/src/support/Publishing.h"

namespace {

using testing_support::MenuField;

// The saved record's text in the file on disk (a fresh read, as the next launch would do it).
std::string OnDiskText(const testing_support::TempPrefs& prefs) {
  // A second store on the same directory knows only what the file holds, so changes that were
  // saved but not flushed stay invisible here.
  engine::PreferenceStore disk(prefs.directory(), nullptr, engine::PrefsWriteMode::Synchronous);
  return disk.GetString(Store::PermanentStore::PlayerPrefsKey);
}

Store::PermanentStore OnDisk(const testing_support::TempPrefs& prefs) {
  return engine::json::FromText<Store::PermanentStore>(OnDiskText(prefs));
}

// The money of the saved record's text in the preference store (in memory).
std::int64_t SavedMoney() {
  return engine::json::FromText<Store::PermanentStore>(
             PlayerPrefsRepository::LoadText(Store::PermanentStore::PlayerPrefsKey))
      .money;
}

// Counts the objects actually in the backpack, so that tests can hold them against the count in
// the saved record; the two are kept separately and must agree.
int CarriedObjectsOf(const Player& player, ItemType kind) {
  int count = 0;
  for (int i = 0; i < player.backpackCount(); ++i)
    if (player.BackpackKindAt(i) == kind) ++count;
  return count;
}

// Surrounding spaces and one leading sign are accepted. -1 parses too, since the range of stages
// is a separate check. 99999999999 does not fit a 32-bit int and gives no number instead of a
// wrapped one.
TEST(DebugMenuStageInput, ParsesWholeNumbersOnly) {
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {{"3", 3},
               {" 12 ", 12},
               {"+4", 4},
               {"-1", -1},
               {"abc", std::nullopt},
               {"", std::nullopt},
               {"3a", std::nullopt},
               {"1.5", std::nullopt},
               {"99999999999", std::nullopt},
               {"++4", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(DebugMenu::DebugMenu::ParseStageNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(DebugMenuStageInput, ANumberThatIsNoStageLeavesTheRecordAndTheSceneAsTheyAre) {
  MenuField f;
  // With 20 stages, the inputs 0 and 21 below are the nearest numbers outside the range on either
  // side.
  ASSERT_EQ(MasterData::TotalStageCount(), 20);
  f.Menu().ToggleActive();  // open: paused
  for (const char* text : {"0", "21", "abc", ""}) {
    for (const bool run : {false, true}) {
      // The saved text and the record in memory are captured separately, because a rejected input
      // must change neither of them.
      const std::string saved = PlayerPrefsRepository::LoadText("PermanentStore");
      const std::string inMemory = engine::json::ToText(f.store());
      // The reference turns null once its object is destroyed, so finding it still set after the
      // click shows that the scene was not rebuilt.
      const engine::Ref<IdleGameController> idle = IdleGameController::Instance();
      f.menu->stageInput->SetText(text);
      if (run)
        f.menu->OnClickRunGameButton();
      else
        f.menu->OnClickIdleGameButton();
      EXPECT_EQ(engine::json::ToText(f.store()), inMemory) << '"' << text << '"' << run;
      EXPECT_EQ(PlayerPrefsRepository::LoadText("PermanentStore"), saved) << '"' << text << '"';
      EXPECT_TRUE(idle) << "no reload for \"" << text << '"';
      EXPECT_EQ(f.field.scene.time().timeScale(), 0.0f) << "still paused";
    }
  }
}

TEST(DebugMenuStageInput, StageThreeWithRunIsFlushedAndTheSceneReloads) {
  MenuField f;
  f.Menu().ToggleActive();
  // Taken before the click so that the old controller's end can be seen; a fresh call to
  // Instance() would already return the new one.
  const engine::Ref<IdleGameController> before = IdleGameController::Instance();
  f.menu->stageInput->SetText("3");
  f.menu->OnClickRunGameButton();  // outside a frame the reload is immediate
  EXPECT_FALSE(before) << "the old scene is gone";
  EXPECT_NE(IdleGameController::Instance(), nullptr);
  const Store::PermanentStore disk = OnDisk(f.field.prefs);
  // The player types stages from 1 while the record counts from 0, so 3 is stored as 2.
  EXPECT_EQ(disk.stageIndex, 2);
  EXPECT_EQ(disk.nextGamePhase, GamePhase::Run);
  EXPECT_FALSE(disk.stageIsInitialized);
  // The menu was open and the time scale 0 at the click, so starting a stage has to lift the pause
  // as well.
  EXPECT_EQ(f.field.scene.time().timeScale(), 1.0f);
  EXPECT_EQ(Game::Phase(), GamePhase::Run);
}

TEST(DebugMenuMoney, TheSliderRunsOnAPowerOfTen) {
  MenuField f;
  const struct {
    float v;
    // The expected amounts follow 10^(8v) - 1 with the fraction cut off: 0.25 gives 100 - 1 = 99,
    // 0.5 gives 10000 - 1 = 9999, and 0 gives 1 - 1 = 0.
    std::int64_t money;
  } cases[] = {{0.0f, 0}, {0.5f, 9999}, {1.0f, 99999999}, {0.25f, 99}};
  for (const auto& c : cases) {
    f.menu->OnChangeMoney(c.v);
    EXPECT_EQ(f.store().money, c.money) << c.v;
  }
}

TEST(DebugMenuGrades, TheJetpackGradeIsRoundedHalfToEvenAndShowsItsDistance) {
  MenuField f;
  // 2.5 and 3.5 are both halves, yet one goes down to 2 and the other up to 4, the even neighbour
  // each time. The label shows the grade plus one, hence 3 and 5.
  f.menu->OnChangeJetpackGrade(2.5f);
  EXPECT_EQ(f.store().player.jetpackGrade, 2);
  EXPECT_EQ(f.menu->jetpackGradeText->text(), "Jet Lv: 3 (165m)");
  f.menu->OnChangeJetpackGrade(3.5f);
  EXPECT_EQ(f.store().player.jetpackGrade, 4);
  EXPECT_EQ(f.menu->jetpackGradeText->text(), "Jet Lv: 5 (250m)");
  // Written as try and catch because the name of the refused parameter is checked too, which
  // EXPECT_THROW alone cannot do.
  try {
    f.menu->OnChangeJetpackGrade(15.0f);  // fifteen grades: 0 to 14
    FAIL() << "no failure";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "grade");
  }
  // The refused grade must not reach the record, which keeps the 4 set before.
  EXPECT_EQ(f.store().player.jetpackGrade, 4);
}

TEST(DebugMenuGrades, ThePlayerGradeSetsSpeedAndCapacityAndMustBeZeroToTwo) {
  MenuField f;
  f.menu->ToggleActive();  // open: the menu takes the character
  // Again halves go to the even neighbour: 1.5 and 2.5 both end at 2, and 0.5 at 0. One slider
  // writes both the speed and the capacity grade.
  const struct {
    float v;
    int grade;
    const char* text;
  } cases[] = {{1.5f, 2, "Player Level: 3"},
               {0.5f, 0, "Player Level: 1"},
               {1.0f, 1, "Player Level: 2"},
               {2.5f, 2, "Player Level: 3"}};
  for (const auto& c : cases) {
    f.menu->OnChangePlayerGrade(c.v);
    EXPECT_EQ(f.store().player.speedGrade, c.grade) << c.v;
    EXPECT_EQ(f.store().player.capacityGrade, c.grade) << c.v;
    EXPECT_EQ(f.menu->playerLevelText->text(), c.text);
  }
  EXPECT_EQ(f.player->MaxStock(), 16) << "the third grade's backpack";
  // The range is checked after rounding: 2.6 becomes 3 and is refused, while 2.5 above became 2
  // and was accepted.
  for (const float v : {3.0f, -1.0f, 2.6f}) {
    try {
      f.menu->OnChangePlayerGrade(v);
      ADD_FAILURE() << "no failure for " << v;
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "grade");
    }
  }
  // Still the grade of the last accepted value, so none of the three refusals changed it.
  EXPECT_EQ(f.store().player.speedGrade, 2);
}

TEST(DebugMenuPause, OpeningPausesAndClosingRunsAtTheChosenSpeed) {
  MenuField f;
  engine::Time& time = f.field.scene.time();
  f.menu->ToggleActive();
  EXPECT_TRUE(f.menu->gameObject().activeSelf());
  EXPECT_EQ(time.timeScale(), 0.0f);
  f.menu->OnChangeTimeScale(2.0f);
  EXPECT_EQ(f.menu->timeScaleText->text(), "Speed: 2.0");
  EXPECT_EQ(time.timeScale(), 0.0f) << "the speed waits for the menu to close";
  f.menu->ToggleActive();
  EXPECT_FALSE(f.menu->gameObject().activeSelf());
  EXPECT_EQ(time.timeScale(), 2.0f);
  const double before = time.time();
  // One frame of 0.25 s at double speed advances the game's clock by 0.25 * 2 = 0.5 s, which shows
  // that the chosen speed really drives the scene.
  f.field.Frames(1, 0.25f);
  EXPECT_DOUBLE_EQ(time.time() - before, 0.5);
  f.menu->ToggleActive();
  EXPECT_EQ(time.timeScale(), 0.0f);
}

TEST(DebugMenuPause, OpeningAndClosingSaveWithoutFlushing) {
  MenuField f;
  // A different amount is set before each toggle, so each check can only be met by the save made
  // in that very toggle.
  f.store().money = 4321;
  f.menu->ToggleActive();
  EXPECT_EQ(SavedMoney(), 4321);
  // The record has reached the preference store in memory, but the file read afresh must not
  // contain it yet.
  EXPECT_EQ(OnDiskText(f.field.prefs).find("\"money\":4321"), std::string::npos);
  f.store().money = 1234;
  f.menu->ToggleActive();
  EXPECT_EQ(SavedMoney(), 1234);
  EXPECT_EQ(OnDiskText(f.field.prefs).find("\"money\":1234"), std::string::npos);
}

TEST(DebugMenuOpening, ShowsTheStageTheGradesAndAnAdSwitchThatIsOffWithoutAnAdTimer) {
  MenuField f([](Store::PermanentStore& store) {
    store.stageIndex = 4;
    store.player.speedGrade = store.player.capacityGrade = 1;
    store.player.jetpackGrade = 3;
  });
  // Switched on beforehand so that finding it off later proves that opening the menu set it.
  f.menu->showAdCheckbox->SetIsOnWithoutNotify(true);
  f.menu->ToggleActive();
  EXPECT_EQ(f.menu->stageHeader->text(), "Stage (1 - 20):");
  // The record's stage index 4 appears as stage 5, the numbering the input field also expects
  // back.
  EXPECT_EQ(f.menu->stageInput->text(), "5");
  EXPECT_EQ(f.menu->playerGradeSlider->value(), 1.0f);
  EXPECT_EQ(f.menu->playerLevelText->text(), "Player Level: 2");
  // Fifteen jetpack grades counted from 0 make 14 the highest slider value.
  EXPECT_EQ(f.menu->jetpackGradeSlider->maxValue(), 14.0f);
  EXPECT_EQ(f.menu->jetpackGradeSlider->value(), 3.0f);
  EXPECT_EQ(f.menu->jetpackGradeText->text(), "Jet Lv: 4 (205m)");
  EXPECT_FALSE(f.menu->showAdCheckbox->isOn());
  f.menu->OnChangeShowAdCheckbox(true);  // no ad timer: only the banner calls
  EXPECT_EQ(f.store().player.jetpackGrade, 3);
}

TEST(DebugMenuAds, TheSwitchStopsAndRestartsARunningAdTimerAndTheBanner) {
  MenuField f;
  engine::Scene& scene = f.field.scene;
  testing_support::InstallPublishingStandIns(scene);  // ready at 0.5 s, ads loaded 1 s later
  auto& facade = testing_support::AddPublishing(scene, [](Lumbra::LumbraPublishing& p) {
    testing_support::WithAllAdUnits(p);
    p.showBannerAd = true;
  });
  Lumbra::AdTimer& timer = *facade.GetComponent<Lumbra::AdTimer>();
  // After the three seconds run below, 5 - 3 = 2 seconds are left on the timer, and the rest of
  // the test relies on that remainder.
  timer.SetInterval(5.0f);
  auto& ads = scene.Require<engine::AdMediationService>();
  f.field.Seconds(3.0);
  ASSERT_TRUE(ads.bannerShown());
  ASSERT_NEAR(timer.Time(), 3.0f, 0.05f) << "the timer runs";

  f.menu->ToggleActive();
  EXPECT_TRUE(f.menu->showAdCheckbox->isOn()) << "the switch shows the running timer";
  f.menu->OnChangeShowAdCheckbox(false);
  EXPECT_FALSE(timer.enabled());
  EXPECT_FALSE(ads.bannerShown());
  // The menu has to close before the wait, because its pause holds the game's time at zero and the
  // timer could not advance in either case.
  f.menu->ToggleActive();
  // Six seconds in frames (a card would hold the game's time).
  for (int i = 0; i < 180 && !ads.fullScreenAdShown(); ++i)
    f.field.Frames(1);
  ASSERT_FALSE(ads.fullScreenAdShown()) << "no interstitial with ads switched off";
  // Had the timer gone on, its interstitial would have come about two seconds into this wait.
  EXPECT_NEAR(timer.Time(), 3.0f, 0.05f) << "the stopped timer keeps its count";

  f.menu->ToggleActive();
  EXPECT_FALSE(f.menu->showAdCheckbox->isOn());
  f.menu->OnChangeShowAdCheckbox(true);
  EXPECT_TRUE(timer.enabled());
  EXPECT_TRUE(ads.bannerShown());
  f.menu->ToggleActive();
  // Measured from the moment the menu closes, since time stood still while it was open.
  const double on = scene.time().time();
  // The loop ends at the first frame with an advertisement, so the time read after it is the
  // moment of showing; the 90 frames are only an upper limit.
  for (int i = 0; i < 90 && !ads.fullScreenAdShown(); ++i)
    f.field.Frames(1);
  ASSERT_TRUE(ads.fullScreenAdShown());
  EXPECT_NEAR(scene.time().time() - on, 2.0, 0.1) << "the two seconds the interval had left";
}

TEST(DebugMenuOil, TheSlidersFillTheRoomLeftInTheBackpack) {
  MenuField f;  // the first player grade carries 8
  Player& player = *f.player;
  f.menu->ToggleActive();
  // The room is the capacity plus the slider's own item less everything in stock. Its own count is
  // added back because the slider replaces that count instead of adding to it.
  f.menu->OnChangeItem1Count(0.5f);  // floor((8 + 0 - 0) * 0.5)
  EXPECT_EQ(f.store().player.stock.wheat, 4);
  EXPECT_EQ(CarriedObjectsOf(player, ItemType::Wheat), 4);
  f.menu->OnChangeItem2Count(1.0f);  // floor((8 + 0 - 4) * 1)
  EXPECT_EQ(f.store().player.stock.flour, 4);
  EXPECT_EQ(CarriedObjectsOf(player, ItemType::Flour), 4);
  // The backpack is full here, with 4 wheat and 4 flour, yet the wheat may still be set anew:
  // floor(4 * 0.3) = 1, so three canisters are taken away.
  f.menu->OnChangeItem1Count(0.3f);  // floor((8 + 4 - 8) * 0.3)
  EXPECT_EQ(f.store().player.stock.wheat, 1);
  f.menu->OnChangeItem1Count(0.0f);
  EXPECT_EQ(f.store().player.stock.wheat, 0);
  EXPECT_EQ(player.backpackCount(), 4);
  f.menu->ToggleActive();
  f.field.Frames(1);
  int wheatObjects = 0;
  // The search covers the scene and not just the backpack, so a canister that was taken out but
  // left alive would still be counted.
  for (const Collectable* c : f.field.scene.FindObjectsOfType<Collectable>(true))
    if (c->GetItemType() == ItemType::Wheat) ++wheatObjects;
  EXPECT_EQ(wheatObjects, 0) << "the removed canisters are destroyed";
}

TEST(DebugMenuOil, WhereTheBackpackRefusesTheCountStaysWithThePile) {
  MenuField f;
  Player& player = *f.player;
  f.menu->ToggleActive();
  player.PutItem(ItemType::Unchi, nullptr);  // waste takes a place but is no stock
  // The room is worked out from the stock, where the waste is missing, so the request is 8 + 0 - 0
  // = 8 although one of the eight places is taken. The record must end at what was really put in,
  // not at what was asked for.
  f.menu->OnChangeItem1Count(1.0f);          // asks for 8; 7 fit
  EXPECT_EQ(f.store().player.stock.wheat, 7);
  EXPECT_EQ(CarriedObjectsOf(player, ItemType::Wheat), 7);
}

TEST(DebugMenuRestart, WipesTheSavedProgressAndThePlayTimeAndStartsAgain) {
  MenuField f([](Store::PermanentStore& store) {
    store.stageIndex = 6;
    store.money = 5000;
    store.player.jetpackGrade = 2;
  });
  // 30 frames of 0.25 s make 7.5 s, which is why the stored total is expected above 7.
  f.field.Frames(30, 0.25f);  // some play time
  // Puts a record in the store first; without it the missing key at the end would prove nothing.
  f.store().Save(true);
  f.menu->ToggleActive();
  ASSERT_GT(f.field.prefs.store().GetFloat("DebugTimer__TotalTime"), 7.0f);
  f.menu->OnClickRestartButton();  // outside a frame the reload is immediate
  EXPECT_EQ(f.store().stageIndex, 0);
  EXPECT_EQ(f.store().money, 0);
  EXPECT_EQ(f.store().player.jetpackGrade, 0);
  // The key itself must be gone, not merely hold a record of zeros.
  EXPECT_FALSE(f.field.prefs.store().HasKey("PermanentStore"));
  EXPECT_FALSE(f.field.prefs.store().HasKey("DebugTimer__TotalTime"));
  EXPECT_EQ(f.field.scene.time().timeScale(), 1.0f);
  f.field.Frames(1);
  // Both clocks begin again from zero, and a single frame is too short to reach the first full
  // second.
  EXPECT_EQ(f.timer->timeText->text(), "Current: 0:00:00\nTotal: 0:00:00");
}

}  // namespace
