// The debug button: it closes the menu at start, shows itself only in a development build, and a
// click opens and closes the menu.
#include "debugmenu/DebugButton.h"

#include <gtest/gtest.h>

#include "debugmenu/DebugMenu.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceInfo.h"
#include "tests/src/support/IdleField.h"

namespace {

struct ButtonField {
  explicit ButtonField(bool development)
      : field([this, development](engine::Scene& s, IdleGameController&) {
          if (development) s.GetOrEmplace<engine::DeviceInfo>(engine::DeviceInfo::Settings{true});
          menu = &s.CreateGameObject("DebugMenu").AddComponent<DebugMenu::DebugMenu>();
          button = &s.CreateGameObject("DebugButton").AddComponent<DebugMenu::DebugButton>();
          button->menu = menu;
        }) {}

  DebugMenu::DebugMenu* menu = nullptr;      // built open: the button closes it
  DebugMenu::DebugButton* button = nullptr;  // the button
  testing_support::IdleField field;          // the scene
};

TEST(DebugButton, InADevelopmentBuildItClosesTheMenuAtStartAndAClickTogglesIt) {
  ButtonField f(true);
  EXPECT_TRUE(f.button->gameObject().activeSelf());
  EXPECT_FALSE(f.menu->gameObject().activeSelf());
  f.button->OnClick();
  EXPECT_TRUE(f.menu->gameObject().activeSelf());
  EXPECT_EQ(f.field.scene.time().timeScale(), 0.0f);
  f.button->OnClick();
  EXPECT_FALSE(f.menu->gameObject().activeSelf());
  EXPECT_EQ(f.field.scene.time().timeScale(), 1.0f);
}

TEST(DebugButton, InAReleaseBuildTheButtonAndTheMenuAreGoneAfterTheFirstFrame) {
  ButtonField f(false);
  EXPECT_FALSE(f.button->gameObject().activeSelf());
  EXPECT_FALSE(f.menu->gameObject().activeSelf());
}

}  // namespace
