#include "engine/ui/IconPainter.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/IconPen.h"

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
                         ::testing::Values(Icon::Arrow, Icon::CheckMark, Icon::Lock, Icon::Cross,
                                           Icon::Speaker, Icon::SpeakerMuted, Icon::Vibration,
                                           Icon::VibrationOff, Icon::Star));

// A game's icon is drawn by the art registered under its id; an id nobody registered draws nothing,
// and the engine's own ids and a taken id cannot be registered.
TEST(IconPainter, DrawsARegisteredIconAndRefusesBadRegistrations) {
  const Icon mine = static_cast<Icon>(static_cast<int>(Icon::FirstRegistered) + 40);
  const Icon nobodys = static_cast<Icon>(static_cast<int>(Icon::FirstRegistered) + 41);
  const IconPainter::Art art = [](IconPen& pen, const Vec4& c) { pen.Disc({0, 0}, 0.5f, c); };
  const IconPainter::Art other = [](IconPen& pen, const Vec4& c) { pen.Disc({0, 0}, 1.0f, c); };
  IconPainter::Register(mine, art);
  IconPainter::Register(mine, art);  // the same art again is harmless
  EXPECT_THROW(IconPainter::Register(mine, other), InvalidOperationException);
  EXPECT_THROW(IconPainter::Register(Icon::Cross, art), ArgumentOutOfRangeException);
  EXPECT_THROW(IconPainter::Register(nobodys, nullptr), ArgumentNullException);

  UiDrawList list;
  Painter painter(list, glm::ortho(0.0f, 1000.0f, 0.0f, 1000.0f, -1.0f, 1.0f), Vec2{1000.0f});
  IconPainter::Paint(nobodys, {0, 0, 100, 100}, Vec4{1.0f}, painter);
  EXPECT_TRUE(list.primitives.empty());
  IconPainter::Paint(mine, {0, 0, 100, 100}, Vec4{1.0f}, painter);
  ASSERT_EQ(list.primitives.size(), 1u);
  EXPECT_EQ(list.primitives[0].halfSize, Vec2(25.0f)) << "half of the 50-unit half side";
}

}  // namespace
}  // namespace engine::ui
