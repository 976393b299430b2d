// The debug tools in the real game scene, used through the pointer and the keyboard as a
// developer would: the corner button opens the paused menu, a typed stage and "Run" reload into
// that stage's run phase, the money slider, the restart, readable controls, and a release run
// without any of it.
#include "content/debug/DebugMenuBuilder.h"

#include <gtest/gtest.h>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/store/PermanentStore.h"
#include "debugmenu/DebugButton.h"
#include "debugmenu/DebugMenu.h"
#include "debugmenu/DebugTimer.h"
#include "debugmenu/WasteItemsForRecording.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "rungame/RunGameController.h"
#include "sales/DonutChain.h"
#include "stage/IdleGameController.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"
#include "ui/IdleGameStartPanel.h"

namespace {

// The game scene on the shipped master data, as `oiljet [--development]` starts it, waiting at
// its start panel.
struct Game540 {
  static constexpr float kDt = 1.0f / 30.0f;

  // The preferences and services go in before the scene is loaded, so that building it can use
  // them. The loaded callback runs after the load but before the first frame, which lets a test
  // alter the store before anything has been stepped.
  explicit Game540(bool development, std::function<void(Store::PermanentStore&)> loaded = nullptr) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);
    scene.Emplace<engine::Resources>(testing_support::ShippedResources());
    scene.Emplace<engine::Screen>();  // 540 × 960
    if (development) scene.Emplace<engine::DeviceInfo>(engine::DeviceInfo::Settings{true});
    content::InstallGameSystems(scene);
    scene.Load("game", content::BuildGameScene);
    if (loaded) loaded(Store::PermanentStore::Instance());
    Frames(1);
  }
  // The console level outlives this object, so it is put back for the tests that follow.
  ~Game540() { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(kDt);
  }
  // A finger's tap on the rectangle's centre: down one frame, up the next.
  void Tap(engine::ui::RectTransform& rect) {
    // The centre is half the size from the corner: x 20 and width 100 give 70. Press and release
    // each get a frame of their own, so the UI sees them as separate events.
    const engine::Rect r = rect.screenRect();
    const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input& input = engine::Input::Of(scene);
    input.PointerDown(centre);
    Frames(1);
    input.PointerUp(centre);
    Frames(1);
  }
  // Passing true includes inactive objects, which the closed menu and the release run depend on.
  // The result is null if there is none.
  template <class T>
  T* Find() const {
    return scene.FindObjectOfType<T>(true);
  }
  // Looked up anew on each call, so after a reload it gives the new scene's menu. A reference kept
  // from before the reload must not be used.
  DebugMenu::DebugMenu& Menu() const { return *Find<DebugMenu::DebugMenu>(); }
  engine::ui::RectTransform& ButtonRect() const {
    return Find<DebugMenu::DebugButton>()
        ->gameObject()
        .GetComponent<engine::ui::Button>()
        ->rectTransform();
  }
  // The menu's button with the caption.
  engine::ui::RectTransform& MenuButton(const std::string& caption) const {
    // Inactive buttons count too, and the first match wins. A caption that isn't found throws,
    // which fails the test at once.
    for (engine::ui::Button* b :
         Menu().gameObject().GetComponentsInChildren<engine::ui::Button>(true))
      for (engine::ui::Text* t : b->gameObject().GetComponentsInChildren<engine::ui::Text>(true))
        if (t->text() == caption) return b->rectTransform();
    throw std::runtime_error("no button " + caption);
  }
  Store::PermanentStore& store() { return Store::PermanentStore::Instance(); }

  testing_support::TempPrefs prefs;  // declared first: the store outlives the scene
  engine::Scene scene;               // the game
};

TEST(DebugMenuInTheGame, TheCornerButtonOpensThePausedMenuAndCloseResumes) {
  Game540 g(true);
  engine::ui::RectTransform& button = g.ButtonRect();
  ASSERT_TRUE(button.gameObject().activeInHierarchy());
  EXPECT_FALSE(g.Menu().gameObject().activeSelf());
  g.Tap(button);
  ASSERT_TRUE(g.Menu().gameObject().activeSelf());
  EXPECT_EQ(g.scene.time().timeScale(), 0.0f);
  EXPECT_EQ(g.Menu().stageHeader->text(), "Stage (1 - 20):");
  EXPECT_EQ(g.Menu().stageInput->text(), "1");
  EXPECT_EQ(g.Menu().jetpackGradeText->text(), "Jet Lv: 1 (100m)");
  // The tap works at time scale 0: frames are still stepped and the UI still takes input while the
  // game is paused.
  g.Tap(g.MenuButton("Close"));
  EXPECT_FALSE(g.Menu().gameObject().activeSelf());
  EXPECT_EQ(g.scene.time().timeScale(), 1.0f);
}

TEST(DebugMenuInTheGame, TypingThreeAndRunPlaysTheRunPhaseOfStageThree) {
  Game540 g(true);
  g.Tap(g.ButtonRect());
  g.Tap(g.Menu().stageInput->rectTransform());
  auto& ui = *g.scene.Get<engine::ui::UiSystem>();
  ASSERT_EQ(ui.focusedInputField(), g.Menu().stageInput.Get());
  // The field starts with "1", so without the backspace the typed text would be added to it
  // instead of replacing it.
  ui.FeedBackspace();
  ui.FeedText("3");
  g.Tap(g.MenuButton("Run"));
  // One more frame for the reload that the button asked for; the checks below look at the new
  // scene.
  g.Frames(1);
  // The field counts stages from 1 and the store from 0, so typing 3 gives index 2.
  EXPECT_EQ(g.store().stageIndex, 2);
  EXPECT_EQ(Game::Phase(), GamePhase::Run);
  RunGame::RunGameController* run = RunGame::RunGameController::Instance();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->gameObject().activeInHierarchy());
  EXPECT_EQ(g.scene.time().timeScale(), 1.0f);
  EXPECT_FALSE(g.Menu().gameObject().activeSelf()) << "the new scene's menu starts closed";
}

// The slider isn't linear: half of the full 99999999 would be about 50 million. Both expected
// values fit 10^(8v) - 1, with 10^4 - 1 = 9999 at 0.5 and 10^8 - 1 at 1.
TEST(DebugMenuInTheGame, TheMoneySliderAtHalfGives9999) {
  Game540 g(true);
  g.Tap(g.ButtonRect());
  g.Menu().moneySlider->SetValue(0.5f);
  EXPECT_EQ(g.store().money, 9999);
  g.Menu().moneySlider->SetValue(1.0f);
  EXPECT_EQ(g.store().money, 99999999);
}

TEST(DebugMenuInTheGame, RestartWipesTheProgressAndOpensStageOneAgain) {
  // Three values that differ from a fresh store, so the zeros expected below can't pass merely
  // because nothing was ever set.
  Game540 g(true, [](Store::PermanentStore& store) {
    store.stageIndex = 5;
    store.money = 777;
    store.player.jetpackGrade = 4;
  });
  g.Tap(g.ButtonRect());
  g.Tap(g.MenuButton("Restart"));
  g.Frames(1);
  EXPECT_EQ(g.store().stageIndex, 0);
  EXPECT_EQ(g.store().money, 0);
  EXPECT_EQ(g.store().player.jetpackGrade, 0);
  EXPECT_EQ(Game::Phase(), GamePhase::Idle);
  EXPECT_TRUE(IdleGameController::Instance()->gameStartPanel->gameObject().activeSelf());
  EXPECT_EQ(g.scene.time().timeScale(), 1.0f);
}

TEST(DebugMenuInTheGame, EveryControlIsAtLeastSixtyPixelsTallOnA540By960Screen) {
  Game540 g(true);
  g.Tap(g.ButtonRect());
  // The corner button is measured separately, as it isn't among the menu's children counted below.
  EXPECT_GE(g.ButtonRect().screenRect().height, 60.0f);
  int controls = 0;
  for (engine::ui::Selectable* s :
       g.Menu().gameObject().GetComponentsInChildren<engine::ui::Selectable>(true)) {
    EXPECT_GE(s->rectTransform().screenRect().height, 60.0f) << s->gameObject().name();
    ++controls;
  }
  // Keeps the loop from passing on an empty list, and makes a new control show up here: 1 + 2 + 6
  // + 2 + 4 = 15.
  EXPECT_EQ(controls, 15) << "input, Idle, Run, six sliders, two switches, Restart, Mediation "
                             "debugger, Close, Donut chain";
}

// The debug objects are still found in the scene, but inactive. The check is on the hierarchy, so
// a switched-off parent is enough.
TEST(DebugMenuInTheGame, ARunWithoutTheDevelopmentFlagHasNoDebugButtonOrTimer) {
  Game540 g(false);
  EXPECT_FALSE(g.ButtonRect().gameObject().activeInHierarchy());
  EXPECT_FALSE(g.Find<DebugMenu::DebugTimer>()->gameObject().activeInHierarchy());
  EXPECT_FALSE(g.Menu().gameObject().activeInHierarchy());
}

TEST(DebugMenuInTheGame, TheRecordingBlockWaitsSwitchedOff) {
  Game540 g(true);
  auto* block = g.Find<DebugMenu::WasteItemsForRecording>();
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(block->gameObject().activeSelf());
  // No frame is stepped before the count, so all 48 children must exist by the time this call
  // returns.
  block->gameObject().SetActive(true);
  EXPECT_EQ(block->transform().childCount(), 4 * 3 * 4);
}

}  // namespace

TEST(DebugMenuInTheGame, TheDonutChainButtonClosesTheMenuAndSwitchesTheChainOn) {
  Game540 g(true);
  EXPECT_FALSE(DonutChain::IsSwitchedOn(g.scene));
  g.Tap(g.ButtonRect());
  g.Tap(g.MenuButton("Donut chain"));
  // The tap has already stepped two frames; these two give the chain time to switch on before the
  // store is read.
  g.Frames(2);
  EXPECT_TRUE(DonutChain::IsSwitchedOn(g.scene));
  EXPECT_FALSE(g.Menu().gameObject().activeSelf());
  EXPECT_EQ(g.scene.time().timeScale(), 1.0f);
  // Stops on an empty list before the first element is read; the factories below are guarded the
  // same way.
  ASSERT_FALSE(g.store().workers.empty());
  EXPECT_TRUE(g.store().workers[0].isActive);
  ASSERT_FALSE(g.store().donutsFactories.empty());
  EXPECT_TRUE(g.store().donutsFactories[0].isActive);
}
