// The settings panel: pausing while open, the switches and their looks, saving every change, and
// silence when sound goes off.
#include "ui/ConfigPanel.h"

#include <gtest/gtest.h>

#include "data/store/ConfigStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/src/support/PanelScene.h"

namespace {

using engine::ui::Icon;
using engine::ui::Sprite;
using Store::ConfigStore;

// Opens, toggles and closes a settings panel inside a PanelScene and checks the time scale, the
// switch icons, the saved text and the sound channels. The panel acts on activation and
// deactivation of its object, so the tests open and close it with SetActive instead of calling a
// method. Its toggles change the values in ConfigStore, which the tests read back directly or
// after reopening the preference folder. A test that depends on the starting values sets both
// through Settings before it opens the panel.
class ConfigPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    // The scope covers the whole setup, so the sprites and buttons are assigned, and the object is
    // already closed, before the panel can wake.
    engine::Scene::BuildScope build(s.scene);
    panelObject = &s.scene.CreateGameObject("ConfigPanel");
    panel = &panelObject->AddComponent<UI::ConfigPanel>();
    panel->soundEnabledButtonSprite = Sprite::OfIcon(Icon::Speaker);
    panel->soundDisabledButtonSprite = Sprite::OfIcon(Icon::SpeakerMuted);
    panel->vibrationEnabledButtonSprite = Sprite::OfIcon(Icon::Vibration);
    panel->vibrationDisabledButtonSprite = Sprite::OfIcon(Icon::VibrationOff);
    soundImage = &Switch("SoundButton", panel->soundButton);
    vibrationImage = &Switch("VibrationButton", panel->vibrationButton);
    panelObject->SetActive(false);  // built closed, as in the scene
  }
  // A round button whose icon child is its target graphic, as the scene builds the switches.
  engine::ui::Image& Switch(const char* name, engine::Ref<engine::ui::Button>& field) {
    auto& go = s.scene.CreateGameObject(name, &panelObject->transform());
    go.AddComponent<engine::ui::Image>(Sprite::Round());
    auto& button = go.AddComponent<engine::ui::Button>();
    auto& icon =
        s.scene.CreateGameObject("Icon", &go.transform()).AddComponent<engine::ui::Image>();
    // The tests read the sprite of this icon, not of the round face, so the icon has to be the
    // graphic the panel swaps.
    button.SetTargetGraphic(&icon);
    // Writes through the reference parameter: passing panel->soundButton fills the panel's own
    // field.
    field = &button;
    return icon;
  }
  // Bypasses the panel, so it is called while the panel is closed; the icons follow these values
  // at the next opening.
  static void Settings(bool sound, bool vibration) {
    ConfigStore::Instance().soundEnabled = sound;
    ConfigStore::Instance().vibrationEnabled = vibration;
  }
  float TimeScale() { return s.scene.time().timeScale(); }

  testing_support::PanelScene s;
  engine::GameObject* panelObject = nullptr;
  UI::ConfigPanel* panel = nullptr;
  engine::ui::Image* soundImage = nullptr;
  engine::ui::Image* vibrationImage = nullptr;
};

TEST_F(ConfigPanelTest, ClosingRestoresTheTimeScaleInForceAtOpeningEvenZero) {
  // Zero is the case of a game that was already paused: closing must give 0 back, not a default of
  // 1.
  for (const float atOpening : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(atOpening);
    s.scene.time().SetTimeScale(atOpening);
    panelObject->SetActive(true);
    EXPECT_EQ(TimeScale(), 0.0f) << "the game is paused while the panel is open";
    s.Step(0.1f, 3);
    // Closing must bring back the value remembered at opening; a panel that kept the current scale
    // would leave 2 here.
    s.scene.time().SetTimeScale(2.0f);  // changed by something else meanwhile
    panelObject->SetActive(false);
    EXPECT_EQ(TimeScale(), atOpening);
  }
}

TEST_F(ConfigPanelTest, PausedGameTimeStandsStillWhileThePanelIsOpen) {
  s.Step(0.1f);
  const double before = s.scene.time().time();
  panelObject->SetActive(true);
  // At scale 1 these steps would add 0.5 s. At scale 0 they add nothing, so the times can be
  // compared exactly.
  s.Step(0.1f, 5);
  EXPECT_EQ(s.scene.time().time(), before);
  panelObject->SetActive(false);
  s.Step(0.1f);
  EXPECT_NEAR(s.scene.time().time(), before + 0.1, 1e-6);
}

TEST_F(ConfigPanelTest, ButtonsShowTheLookOfEachSettingWhenOpenedAndAfterEveryToggle) {
  // The two settings differ, so icons taken from the wrong setting would show up.
  Settings(false, true);
  panelObject->SetActive(true);
  EXPECT_EQ(soundImage->sprite(), Sprite::OfIcon(Icon::SpeakerMuted));
  EXPECT_EQ(vibrationImage->sprite(), Sprite::OfIcon(Icon::Vibration));
  panel->ToggleSound();
  EXPECT_EQ(soundImage->sprite(), Sprite::OfIcon(Icon::Speaker));
  panel->ToggleVibration();
  EXPECT_EQ(vibrationImage->sprite(), Sprite::OfIcon(Icon::VibrationOff));
}

TEST_F(ConfigPanelTest, EveryToggleIsSavedAtOnceAndSurvivesARestart) {
  Settings(false, false);
  panelObject->SetActive(true);
  panel->ToggleSound();
  EXPECT_TRUE(ConfigStore::Instance().soundEnabled);
  s.prefs.Reopen();  // a new process reads what is on disk
  // Reopen renews the store underneath; loading again makes the checked values come from the
  // folder instead of from memory.
  ConfigStore::Instance().LoadFromPlayerPrefs();
  EXPECT_TRUE(ConfigStore::Instance().soundEnabled);
  EXPECT_FALSE(ConfigStore::Instance().vibrationEnabled);

  // Swaps the pair from on and off to off and on, so each switch has been saved in both states.
  panel->ToggleVibration();
  panel->ToggleSound();
  s.prefs.Reopen();
  ConfigStore::Instance().LoadFromPlayerPrefs();
  EXPECT_FALSE(ConfigStore::Instance().soundEnabled);
  EXPECT_TRUE(ConfigStore::Instance().vibrationEnabled);
  // Compares the whole saved text, so a changed key, key order or version string fails here even
  // if loading still works.
  EXPECT_EQ(PlayerPrefsRepository::LoadText("ConfigStore"),
            R"({"schemeVersion":"0.2","soundEnabled":false,"vibrationEnabled":true})");
}

TEST_F(ConfigPanelTest, SwitchingSoundOffStopsEveryEffectAndOnDoesNotResumeThem) {
  Settings(true, false);
  panelObject->SetActive(true);
  // Each start has to succeed, or the silence checked after the toggle would prove nothing.
  ASSERT_TRUE(Sound::PlaySE(SE::Item1));
  ASSERT_TRUE(Sound::PlaySE(SE::Coin, false, true));
  ASSERT_TRUE(Sound::PlaySE(SE::Footfalls, true));
  panel->ToggleSound();
  for (int channel = 0; channel < Sound::MaxSEChannelNum(); ++channel)
    EXPECT_FALSE(s.Playing(channel)) << "channel " << channel;
  EXPECT_FALSE(Sound::BGMChannel()->isPlaying());
  panel->ToggleSound();
  EXPECT_FALSE(s.Playing(1));
  EXPECT_FALSE(s.Playing(5));
}

}  // namespace
