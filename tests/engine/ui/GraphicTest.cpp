/*
 * Runs half-second fades on an image and a text through the scene's tween manager, and checks the
 * outcome both on the components and in the draw list built from them.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// Fade tweens drive a graphic's opacity; a fully faded graphic draws nothing.
TEST(GraphicFade, FadeTweensAnimateImagesAndTexts) {
  UiTestScene s;
  s.scene.Emplace<tween::TweenManager>();
  Image& image = s.AddRect("Image", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})
                     .gameObject()
                     .AddComponent<Image>();
  Text& text = s.AddRect("Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100})
                   .gameObject()
                   .AddComponent<Text>("<color=#ff0000>X</color>", 40.0f);
  tween::DOFade(image, 0.0f, 0.5f);
  tween::DOFade(text, 0.0f, 0.5f);
  // Half the duration: the checks only ask for a value strictly between the ends, so they do not
  // depend on the easing curve.
  s.scene.Step(0.25f);
  EXPECT_GT(image.alpha(), 0.0f);
  EXPECT_LT(image.alpha(), 1.0f);
  const UiDrawList& half = s.ui.BuildDrawList();
  // One box for the image and one quad for the single letter; the text was added second, so it is
  // at index 1.
  ASSERT_EQ(half.primitives.size(), 2u);
  EXPECT_FLOAT_EQ(half.primitives[1].color.a, text.alpha());  // the tag colour fades with the text

  // 0.25 + 0.3 = 0.55 s, past the 0.5 s duration, so both fades have ended.
  s.scene.Step(0.3f);
  EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
  EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
  EXPECT_TRUE(s.ui.BuildDrawList().primitives.empty());
}

}  // namespace
}  // namespace engine::ui
