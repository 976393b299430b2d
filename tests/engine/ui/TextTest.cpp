#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Font.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// The screen bounds of every glyph quad in the draw list.
Rect GlyphBounds(const UiDrawList& list) {
  Vec2 lo{1e9f}, hi{-1e9f};
  for (const UiPrimitive& p : list.primitives) {
    if (p.shape != PrimitiveShape::Glyph) continue;
    for (const Vec2& c : p.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST(TextComponent, PreferredSizeFollowsTextAndWrapWidth) {
  UiTestScene ui;
  RectTransform& rt =
      ui.AddRect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 100});
  Text& text = rt.gameObject().AddComponent<Text>("Oil Jet Oil Jet", 40.0f);
  const float oneLine = text.preferredHeight();
  const float width = text.preferredWidth();
  EXPECT_EQ(text.layout().lines.size(), 1u);

  rt.SetSizeDelta({width * 0.6f, 100});
  EXPECT_EQ(text.layout().lines.size(), 2u);
  EXPECT_NEAR(text.preferredHeight(), 2.0f * oneLine, 0.01f);
  EXPECT_FLOAT_EQ(text.preferredWidth(),
                  width);  // the unwrapped width does not depend on the rectangle

  text.SetText("Oil Jet Oil Jet Oil Jet");
  EXPECT_GT(text.preferredWidth(), width);
}

struct AlignCase {
  TextAnchor anchor;
  float across;  // 0 left, 0.5 centre, 1 right
  float down;    // 0 top, 0.5 middle, 1 bottom
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

// Glyphs land inside the rectangle at the side the alignment names.
TEST_P(TextAlignment, GlyphsSitWhereTheAlignmentSays) {
  const AlignCase& c = GetParam();
  UiTestScene ui;  // 1080 x 1920 at scale 1
  RectTransform& rt = ui.AddRect("Label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 300});
  Text& text = rt.gameObject().AddComponent<Text>("Oil", 60.0f);
  text.SetAlignment(c.anchor);
  const Rect glyphs = GlyphBounds(ui.ui.BuildDrawList());
  const float freeX = 600 - glyphs.width, freeY = 300 - glyphs.height;
  // Side bearings and the space under the baseline keep the ink a little off the edges.
  EXPECT_NEAR(glyphs.x - 100, freeX * c.across, 12.0f);
  EXPECT_NEAR(400 - yMax(glyphs), freeY * c.down, 20.0f);
}

INSTANTIATE_TEST_SUITE_P(NineWays, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{TextAnchor::UpperCenter, 0.5f, 0},
                                           AlignCase{TextAnchor::MiddleRight, 1, 0.5f},
                                           AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAnchor::LowerLeft, 0, 1},
                                           AlignCase{TextAnchor::LowerRight, 1, 1}));

TEST(TextComponent, DrawsOneGlyphQuadPerVisibleCharacterWithItsRunColour) {
  UiTestScene ui;
  RectTransform& rt =
      ui.AddRect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
  Text& text = rt.gameObject().AddComponent<Text>("a <color=#ff0000>b</color>", 40.0f);
  text.SetColor({0, 0, 1, 0.5f});
  const UiDrawList& list = ui.ui.BuildDrawList();
  ASSERT_EQ(list.primitives.size(), 2u);  // the space draws nothing
  EXPECT_EQ(list.primitives[0].color, (Vec4{0, 0, 1, 0.5f}));
  EXPECT_EQ(list.primitives[1].color, (Vec4{1, 0, 0, 0.5f}));  // tag colour, the text's opacity
  ASSERT_EQ(list.fonts.size(), 1u);
  EXPECT_GT(list.fonts[0]->atlas().glyphCount(), 0u);
}

}  // namespace
}  // namespace engine::ui
