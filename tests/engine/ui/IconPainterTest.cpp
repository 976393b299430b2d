#include "engine/ui/IconPainter.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class IconPainterCases : public ::testing::TestWithParam<Icon> {};

// Every icon draws something, and only inside the square it was given (up to the thin edge
// margin quads carry for smoothing), whatever the rectangle's shape.
TEST_P(IconPainterCases, StaysInsideItsSquare) {
  UiDrawList list;
  const Mat4 toClip = glm::ortho(0.0f, 1000.0f, 0.0f, 1000.0f, -1.0f, 1.0f);
  Painter painter(list, toClip, Vec2{1000.0f});
  IconPainter::Paint(GetParam(), {100, 300, 600, 200}, Vec4{1.0f},
                     painter);  // square 300..500 x 300..500
  ASSERT_FALSE(list.primitives.empty());
  for (const UiPrimitive& p : list.primitives) {
    const float margin = std::max(p.quadHalf.x - p.halfSize.x, p.quadHalf.y - p.halfSize.y) + 0.5f;
    const Rect b = Bounds(p.corners);
    EXPECT_GE(b.x, 300 - margin);
    EXPECT_LE(xMax(b), 500 + margin);
    EXPECT_GE(b.y, 300 - margin);
    EXPECT_LE(yMax(b), 500 + margin);
  }
}

INSTANTIATE_TEST_SUITE_P(All, IconPainterCases,
                         ::testing::Values(Icon::Coin, Icon::OilDrop, Icon::Arrow, Icon::CheckMark,
                                           Icon::Lock, Icon::Cross, Icon::Speaker,
                                           Icon::SpeakerMuted, Icon::Vibration, Icon::VibrationOff,
                                           Icon::Star));

}  // namespace
}  // namespace engine::ui
