/*
 * Clicks a toggle through simulated presses, then sets it from code, checking its state, the
 * visibility of its check mark and the changes reported to a listener.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

TEST(ToggleClick, EachClickFlipsTheStateAndTheCheckMark) {
  UiTestScene s;
  RectTransform& rt =
      s.AddRect("Toggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  rt.gameObject().AddComponent<Image>(Sprite::Rounded(10));
  Toggle& toggle = rt.gameObject().AddComponent<Toggle>();
  RectTransform& check =
      s.AddRect("Check", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &rt.gameObject());
  Image& mark = check.gameObject().AddComponent<Image>(Sprite::OfIcon(Icon::CheckMark));
  toggle.SetGraphic(&mark);
  std::vector<bool> changes;
  toggle.onValueChanged().Subscribe([&](bool on) { changes.push_back(on); });

  // A new toggle starts on, so the first click turns it off and the changes read false, then true.
  ASSERT_TRUE(toggle.isOn());
  s.Down({540, 960});
  s.Up({540, 960});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(mark.enabled());
  s.Down({540, 960});
  s.Up({540, 960});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.enabled());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  // The first call switches the toggle off silently; the second finds it off already, so the count
  // stays at 2. The check mark still follows the silent change.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_FALSE(mark.enabled());
}

}  // namespace
}  // namespace engine::ui
