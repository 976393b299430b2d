/*
 * Checks the boxes that images add to the draw list. The parameterised cases set a fill method,
 * end and amount on one fixed bar, build the draw list and compare the single primitive with an
 * expected pixel rectangle. A separate test covers the corner radius of a round sprite.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

struct FillCase {
  Image::FillMethod method;
  bool fromEnd;
  float amount;
  Rect expected;  // screen pixels; the image spans 100..500 x 100..300
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ShowsTheFilledPartFromItsOrigin) {
  const FillCase& c = GetParam();
  UiTestScene s;  // scale 1
  Image& image = s.AddRect("Bar", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200})
                     .gameObject()
                     .AddComponent<Image>();
  image.SetFillMethod(c.method);
  image.SetFillFromEnd(c.fromEnd);
  image.SetFillAmount(c.amount);
  const UiDrawList& list = s.ui.BuildDrawList();
  // A zero width in the table stands for an empty fill, which must add no primitive at all rather
  // than an empty one.
  if (c.expected.width == 0.0f) {
    EXPECT_TRUE(list.primitives.empty());
    return;
  }
  ASSERT_EQ(list.primitives.size(), 1u);
  const UiPrimitive& p = list.primitives[0];
  // Position is compared by the centre of the corners and size by halfSize, so an equal margin
  // around the drawn quad does not disturb the result.
  const Vec2 c0 = center(Bounds(p.corners));
  EXPECT_NEAR(c0.x, center(c.expected).x, 0.01f);
  EXPECT_NEAR(c0.y, center(c.expected).y, 0.01f);
  EXPECT_NEAR(p.halfSize.x * 2, c.expected.width, 0.01f);
  EXPECT_NEAR(p.halfSize.y * 2, c.expected.height, 0.01f);
}

using Fill = Image::FillMethod;
// A quarter of the 400 pixel width is 100: it starts at x = 100, or at 500 - 100 = 400 when filled
// from the end. None ignores the amount, and 7.0 is clamped to a full bar.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(FillCase{Fill::None, false, 0.3f, {100, 100, 400, 200}},
                      FillCase{Fill::Horizontal, false, 0.25f, {100, 100, 100, 200}},
                      FillCase{Fill::Horizontal, true, 0.25f, {400, 100, 100, 200}},
                      FillCase{Fill::Vertical, false, 0.5f, {100, 100, 400, 100}},
                      FillCase{Fill::Vertical, true, 0.5f, {100, 200, 400, 100}},
                      FillCase{Fill::Horizontal, false, 0.0f, {0, 0, 0, 0}},
                      FillCase{Fill::Horizontal, false, 7.0f, {100, 100, 400, 200}}));

TEST(ImageShapes, ACircleIsABoxRoundedByHalfItsShortSide) {
  UiTestScene s;
  s.AddRect("Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 80})
      .gameObject()
      .AddComponent<Image>(Sprite::Round());
  const UiDrawList& list = s.ui.BuildDrawList();
  ASSERT_EQ(list.primitives.size(), 1u);
  EXPECT_EQ(list.primitives[0].shape, PrimitiveShape::Box);
  // The short side is 80, so the radius is 80 / 2 = 40.
  EXPECT_FLOAT_EQ(list.primitives[0].radius, 40.0f);
}

}  // namespace
}  // namespace engine::ui
