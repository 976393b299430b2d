// The idle panels in the sandbox, worked through the real pointer: the start button closes its
// panel, the gear opens the settings (paused, saved, closed by its button), the balance shows the
// money, and everything a player reads or presses is big enough on a 540 × 960 screen.
#include "content/ui/IdlePanels.h"

#include <gtest/gtest.h>

#include "data/store/ConfigStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/ConfigPanel.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"
#include "ui/PlayerBalancePanel.h"

namespace {

using engine::ui::RectTransform;
using testing_support::SandboxDriver;

// Drives the panels of a running game scene with pointer presses on the real controls, then reads
// the outcome from the panels' active flags, the stores, the time scale and the label text. A
// control is found by name or through its panel, its screen rectangle gives the point to press,
// and a frame is stepped after the press and after the release. Each test gets its own driver,
// whose constructor has already tapped the start panel away, so a test that needs that panel opens
// it again.
class IdlePanelsTest : public testing::Test {
 protected:
  // Presses and releases the finger at a screen point, a frame each.
  void Tap(engine::Vec2 point) {
    engine::Input& input = engine::Input::Of(d.scene);
    input.PointerDown(point);
    d.Frames(1);
    input.PointerUp(point);
    d.Frames(1);
  }
  static engine::Vec2 Centre(RectTransform& rect) {
    const engine::Rect r = rect.screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void TapOn(const engine::Component& control) {
    Tap(Centre(RectTransform::Of(control.gameObject())));
  }
  RectTransform& Named(const char* name) {
    engine::GameObject* go = d.scene.Find(name);
    EXPECT_TRUE(go) << name;
    return RectTransform::Of(*go);
  }
  UI::IdleGameStartPanel& StartPanel() { return *IdleGameController::Instance()->gameStartPanel; }
  // The true includes inactive objects: the panel is also asked for while it is closed.
  UI::ConfigPanel& Config() { return *d.scene.FindObjectOfType<UI::ConfigPanel>(true); }

  SandboxDriver d;
};

TEST_F(IdlePanelsTest, APressOnTheStartButtonClosesThePanelAndRunsTheCloseAction) {
  EXPECT_FALSE(StartPanel().gameObject().activeSelf()) << "the sandbox keeps it closed";
  // A counter rather than a flag, so an action that ran twice would fail as well as one that never
  // ran.
  int closes = 0;
  StartPanel().Open([&closes] { ++closes; });
  d.Frames(3);

  Tap({270.0f, 400.0f});  // on the dimmed field, beside the button
  EXPECT_TRUE(StartPanel().gameObject().activeSelf());
  EXPECT_EQ(closes, 0);

  Tap(Centre(*StartPanel().startButton));
  EXPECT_FALSE(StartPanel().gameObject().activeSelf());
  EXPECT_EQ(closes, 1);
}

TEST_F(IdlePanelsTest, TheGearOpensThePausedSettingsWhoseSwitchesSaveAndWhoseCloseButtonResumes) {
  // With no record at the start, the text compared below can only come from the taps in this test.
  ASSERT_FALSE(PlayerPrefsRepository::HasKey("ConfigStore"));
  EXPECT_FALSE(Store::ConfigStore::Instance().soundEnabled) << "a new game starts silent";

  TapOn(Named("SettingsButton"));
  ASSERT_TRUE(Config().gameObject().activeSelf());
  EXPECT_EQ(d.scene.time().timeScale(), 0.0f);

  // Both taps land while the time scale is 0, so the switches have to answer in a paused game.
  TapOn(*Config().soundButton);
  TapOn(*Config().vibrationButton);
  EXPECT_TRUE(Store::ConfigStore::Instance().soundEnabled);
  EXPECT_TRUE(Store::ConfigStore::Instance().vibrationEnabled);
  // The whole text is compared, so a new field, another order or another scheme version in the
  // saved record fails here.
  EXPECT_EQ(PlayerPrefsRepository::LoadText("ConfigStore"),
            R"({"schemeVersion":"0.2","soundEnabled":true,"vibrationEnabled":true})");

  TapOn(Named("CloseButton"));
  EXPECT_FALSE(Config().gameObject().activeSelf());
  EXPECT_EQ(d.scene.time().timeScale(), 1.0f);
}

TEST_F(IdlePanelsTest, ASavedChoiceOfSilenceHoldsAfterARestart) {
  TapOn(Named("SettingsButton"));
  TapOn(*Config().soundButton);  // a new game starts silent: on first, then off again
  TapOn(*Config().soundButton);
  ASSERT_FALSE(Store::ConfigStore::Instance().soundEnabled);

  d.prefs.Reopen();  // a new process
  // The settings are still open with time stopped when this load replaces the scene. The driver's
  // player pointer is set only in its constructor, so it must not be used after this.
  d.scene.Load("game", content::BuildGameScene);
  d.Frames(2);
  EXPECT_FALSE(Store::ConfigStore::Instance().soundEnabled)
      << "the saved choice holds in a new process";
  EXPECT_EQ(d.scene.time().timeScale(), 1.0f) << "the open panel went with its scene and resumed";
}

TEST_F(IdlePanelsTest, TheBalanceInTheTopLeftCornerShowsTheMoney) {
  UI::PlayerBalancePanel* balance = Game::Instance()->BalancePanel();
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->amountText->text(), "0");
  d.store().money = 1250;
  // No frame is stepped between the change of money and the check, so the label has to be
  // rewritten within this call.
  IdleGameController::Instance()->UpdateDisplayCounts();
  EXPECT_EQ(balance->amountText->text(), "1250");

  const engine::Rect corner = RectTransform::Of(balance->gameObject()).screenRect();
  // 270 and 480 are the middle of the 540 × 960 screen, with y counted from the bottom: left of
  // one and above the other is the top left quarter.
  EXPECT_LT(corner.x, 270.0f);
  EXPECT_GT(corner.y, 480.0f);
  const engine::Rect gear = Named("SettingsButton").screenRect();
  EXPECT_GT(gear.x, 270.0f);
  EXPECT_GT(gear.y, 480.0f);
}

TEST_F(IdlePanelsTest, EveryButtonIsThumbSizedAndEveryTextReadableOnA540By960Screen) {
  StartPanel().Open(nullptr);
  Config().gameObject().SetActive(true);
  // The searches below cover active objects only, so the start panel, the settings and the
  // tutorial text must all be showing first.
  IdleGameController::Instance()->idleTutorialPanel->ShowGrowJetpackLevelText();
  d.Frames(1);
  int buttons = 0, texts = 0;
  for (const char* canvasName : {"IdleGameStartPanel", "IdleHud", "ConfigPanel"}) {
    engine::GameObject* canvas = d.scene.Find(canvasName);
    ASSERT_TRUE(canvas) << canvasName;
    // Font sizes are in canvas units. At a factor of 0.75, for example, size 40 gives 30 px and
    // passes, while 36 gives 27 px and fails.
    const float pixelsPerUnit = canvas->GetComponent<engine::ui::Canvas>()->scaleFactor();
    for (engine::ui::Button* button : canvas->GetComponentsInChildren<engine::ui::Button>()) {
      const engine::Rect r = RectTransform::Of(button->gameObject()).screenRect();
      // The shorter side counts: a button of 200 × 70 px fails.
      EXPECT_GE(std::min(r.width, r.height), 80.0f) << button->name();
      ++buttons;
    }
    // An em of 28 px gives digits about 20 px tall.
    for (engine::ui::Text* text : canvas->GetComponentsInChildren<engine::ui::Text>()) {
      EXPECT_GE(text->fontSize() * pixelsPerUnit, 28.0f) << text->name();
      ++texts;
    }
  }
  // An exact count, so a button added to one of these canvases must be added here too. It also
  // keeps the loops from passing on empty canvases.
  EXPECT_EQ(buttons, 5);  // start, gear, sound, vibration, close
  EXPECT_GE(texts, 6);
}

}  // namespace
