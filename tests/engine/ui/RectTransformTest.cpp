#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct LayoutCase {
  int width, height;  // screen pixels
  float match;        // 0 width, 1 height
  float scale;        // expected pixels per canvas unit
};

class AnchoredLayout : public ::testing::TestWithParam<LayoutCase> {};

// The same authored panel on two phones and with both scaler modes: corners stay pinned to
// their anchors and sizes follow the scale factor.
TEST_P(AnchoredLayout, RectanglesFollowAnchorsAndScale) {
  const LayoutCase& c = GetParam();
  UiTestScene ui(c.width, c.height, c.match);
  const float W = float(c.width), H = float(c.height), s = c.scale;

  RectTransform& corner = ui.AddRect("TopRight", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  RectTransform& bar = ui.AddRect("BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 150});
  RectTransform& centre =
      ui.AddRect("Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
  RectTransform& inset =
      ui.AddRect("Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar.gameObject());
  inset.SetOffsetMin({10, 10});
  inset.SetOffsetMax({-10, -10});

  ExpectRect(ui.canvas->GetComponent<RectTransform>()->screenRect(), {0, 0, W, H}, "canvas");
  ExpectRect(corner.screenRect(), {W - 220 * s, H - 130 * s, 200 * s, 100 * s}, "corner");
  ExpectRect(bar.screenRect(), {20 * s, 10 * s, W - 40 * s, 150 * s}, "bar");
  ExpectRect(centre.screenRect(), {W / 2 - 150 * s, H / 2 - 150 * s, 300 * s, 300 * s}, "centre");
  ExpectRect(inset.screenRect(), {30 * s, 20 * s, W - 60 * s, 130 * s}, "inset");
  EXPECT_NEAR(inset.rect().width, W / s - 60, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(TwoScreensTwoModes, AnchoredLayout,
                         ::testing::Values(LayoutCase{540, 960, 0.0f, 0.5f},
                                           LayoutCase{540, 960, 1.0f, 0.5f},
                                           LayoutCase{1080, 2400, 0.0f, 1.0f},
                                           LayoutCase{1080, 2400, 1.0f, 1.25f}));

// Anchors taken from the safe area as fractions of the screen put the rectangle exactly on it,
// whatever the scaler does; children anchored to its top sit under the notch, not behind it.
TEST(RectTransformSafeArea, AnchorsFromSafeAreaMatchItInPixels) {
  for (float match : {0.0f, 1.0f}) {
    UiTestScene ui(1080, 2400, match);
    ui.screen.SetSafeArea({0, 90, 1080, 2180});
    const Rect safe = ui.screen.safeArea();
    RectTransform& area = ui.AddRect("SafeArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.SetAnchorMin({safe.x / 1080.0f, safe.y / 2400.0f});
    area.SetAnchorMax({xMax(safe) / 1080.0f, yMax(safe) / 2400.0f});
    RectTransform& header =
        ui.AddRect("Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, &area.gameObject());

    ExpectRect(area.screenRect(), safe, "safe area");
    const float s = ui.canvas->scaleFactor();
    ExpectRect(header.screenRect(), {0, 2270 - 100 * s, 1080, 100 * s}, "header");
  }
}

TEST(RectTransformOffsets, OffsetsAndSizeDeltaDescribeTheSameEdges) {
  UiTestScene ui;
  RectTransform& rt = ui.AddRect("R", {0.2f, 0.2f}, {0.8f, 0.4f}, {0.25f, 0.75f}, {5, 7}, {40, 20});
  rt.SetOffsetMin({-12, 3});
  rt.SetOffsetMax({9, -4});
  EXPECT_FLOAT_EQ(rt.offsetMin().x, -12);
  EXPECT_FLOAT_EQ(rt.offsetMin().y, 3);
  EXPECT_FLOAT_EQ(rt.offsetMax().x, 9);
  EXPECT_FLOAT_EQ(rt.offsetMax().y, -4);
  EXPECT_FLOAT_EQ(rt.sizeDelta().x, 21);
  EXPECT_FLOAT_EQ(rt.sizeDelta().y, -7);
}

// Tweens move UI objects through their Transform; layout must keep that move, not undo it.
TEST(RectTransformLayout, ATransformMoveIsTakenOverIntoTheAnchoredPosition) {
  UiTestScene ui;
  RectTransform& rt =
      ui.AddRect("R", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 100});
  const float before = rt.screenRect().x;
  rt.transform().SetLocalPosition(rt.transform().localPosition() + Vec3{25, 0, 0});
  ui.Frame();
  EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 35);
  EXPECT_NEAR(rt.screenRect().x, before + 25 * ui.canvas->scaleFactor(), 0.01f);
}

// Layout keeps lookups between frames; changes to the tree and the scaler must still show at once.
TEST(RectTransformLayout, FollowsReparentingNewChildrenAndScalerChanges) {
  UiTestScene ui;  // 1080 x 1920, scale 1
  RectTransform& left = ui.AddRect("Left", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform& right = ui.AddRect("Right", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform& item =
      ui.AddRect("Item", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &left.gameObject());
  item.gameObject().AddComponent<Image>();
  ASSERT_EQ(ui.ui.BuildDrawList().primitives.size(), 1u);
  ExpectRect(item.screenRect(), {0, 0, 540, 1920}, "in the left half");

  item.transform().SetParent(&right.transform(), false);
  ExpectRect(item.screenRect(), {540, 0, 540, 1920}, "moved to the right half");

  GameObject& late = ui.scene.CreateGameObject("Late", &right.transform());
  late.AddComponent<Image>();  // brings its own rectangle
  EXPECT_EQ(ui.ui.BuildDrawList().primitives.size(), 2u);
  ui.scene.Destroy(late);
  ui.Frame();
  EXPECT_EQ(ui.ui.BuildDrawList().primitives.size(), 1u);

  ui.scaler->SetReferenceResolution({540, 960});
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
  EXPECT_FLOAT_EQ(item.rect().width, 270.0f);
}

// A world-space board in front of the camera lands on the screen through the camera's projection.
TEST(RectTransformWorldCanvas, CornersAreProjectedThroughTheMainCamera) {
  UiTestScene ui(540, 960);
  GameObject& cameraObject = ui.scene.CreateGameObject("Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<Camera>();
  GameObject& board = ui.scene.CreateGameObject("Board");
  Canvas& canvas = board.AddComponent<Canvas>();
  canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
  RectTransform& rt = RectTransform::Of(board);
  rt.SetSizeDelta({200, 100});
  board.transform().SetPosition({0, 0, 10});
  board.transform().SetLocalScale(Vec3{0.01f});

  const Rect r = rt.screenRect();
  EXPECT_NEAR(center(r).x, 270.0f, 0.5f);
  EXPECT_NEAR(center(r).y, 480.0f, 0.5f);
  EXPECT_NEAR(r.width / r.height, 2.0f, 0.01f);

  // Nothing is projected once the camera looks away from the board.
  cameraObject.transform().SetEulerAngles({0, 180, 0});
  EXPECT_FALSE(rt.GetScreenCorners().has_value());
}

}  // namespace
}  // namespace engine::ui
