/*
 * Checks that a button's state changes only how its image is drawn. Pointer events and
 * SetInteractable drive the state, which is read back through the image's draw colour and the
 * corners in the built draw list, while the image's own colour and the layout rectangle stay put.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

TEST(ButtonState, TintsAndShrinksWhilePressedAndDimsWhenDisabled) {
  UiTestScene s;
  RectTransform& rt =
      s.AddRect("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  Image& image = rt.gameObject().AddComponent<Image>();
  image.SetColor({1, 0.5f, 0, 1});
  Button& button = rt.gameObject().AddComponent<Button>();

  // Taken before the press, as the reference for the shrunken size and the unmoved centre.
  const Rect rest = Bounds(s.ui.BuildDrawList().primitives.at(0).corners);
  s.Down({540, 960});
  EXPECT_TRUE(button.isPressed());
  // The tint multiplies the image's own colour, so an orange button stays orange when pressed.
  EXPECT_EQ(image.drawColor(), image.color() * button.pressedColor());
  const Rect pressed = Bounds(s.ui.BuildDrawList().primitives.at(0).corners);
  EXPECT_NEAR(pressed.width, rest.width * button.pressScale(), 0.01f);
  EXPECT_NEAR(center(pressed).x, center(rest).x, 0.01f);  // shrinks around its pivot
  EXPECT_EQ(rt.screenRect().width, 400.0f);               // layout and hit area keep their size

  s.Up({540, 960});
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(image.drawColor(), image.color());
  EXPECT_EQ(image.color(), (Vec4{1, 0.5f, 0, 1}));  // the state shows through the tint only

  button.SetInteractable(false);
  EXPECT_EQ(image.drawColor(), image.color() * button.disabledColor());
}

}  // namespace
}  // namespace engine::ui
