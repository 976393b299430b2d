#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

TEST(CanvasFollow, AWorldCanvasFollowsItsTargetAndForgetsItWhenFreed) {
  UiTestScene s;
  GameObject& machine = s.scene.CreateGameObject("Machine");
  GameObject& balloon = s.scene.CreateGameObject("Balloon");
  Canvas& canvas = balloon.AddComponent<Canvas>();
  canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
  // The offset is added to the target's position: (3,0,5) + (0,2,0) = (3,2,5).
  canvas.SetFollowTarget(&machine.transform(), {0, 2, 0});

  machine.transform().SetPosition({3, 0, 5});
  s.Frame();
  EXPECT_EQ(balloon.transform().position(), (Vec3{3, 2, 5}));

  s.scene.Destroy(machine);
  s.Frame();
  s.Frame();
  // The canvas must drop its pointer once the target is freed, and it stays at the last position
  // it was given.
  EXPECT_EQ(canvas.followTarget(), nullptr);
  EXPECT_EQ(balloon.transform().position(), (Vec3{3, 2, 5}));
}

// Which following world canvases are placed after the cameras: only active, enabled roots.
struct FollowCase {
  const char* name;
  bool objectActive;  // the canvas's object is active
  bool enabled;       // the canvas is enabled
  bool nested;        // the canvas sits under another canvas
  Vec3 expected;      // where the canvas's object is after a frame
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.name;
}

class CanvasFollowWho : public ::testing::TestWithParam<FollowCase> {};

TEST_P(CanvasFollowWho, OnlyActiveEnabledRootsFollow) {
  const FollowCase& c = GetParam();
  UiTestScene s;
  GameObject& machine = s.scene.CreateGameObject("Machine");
  GameObject& board = s.scene.CreateGameObject("Board");
  Canvas& outer = board.AddComponent<Canvas>();
  outer.SetRenderMode(Canvas::RenderMode::WorldSpace);
  GameObject& balloon =
      s.scene.CreateGameObject("Balloon", c.nested ? &board.transform() : nullptr);
  Canvas& canvas = balloon.AddComponent<Canvas>();
  canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
  canvas.SetFollowTarget(&machine.transform(), {0, 2, 0});
  balloon.transform().SetPosition({1, 1, 1});
  canvas.SetEnabled(c.enabled);
  balloon.SetActive(c.objectActive);

  machine.transform().SetPosition({3, 0, 5});
  s.Frame();
  EXPECT_EQ(balloon.transform().position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasFollowWho,
    ::testing::Values(FollowCase{"ActiveRoot", true, true, false, {3, 2, 5}},
                      FollowCase{"InactiveObject", false, true, false, {1, 1, 1}},
                      FollowCase{"DisabledCanvas", true, false, false, {1, 1, 1}},
                      FollowCase{"UnderAnotherCanvas", true, true, true, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

// Following canvases are placed in drawing order: a board that follows a part of a board drawn
// below it is placed after that board, in the same frame, whatever order they woke in.
TEST(CanvasFollow, ABoardFollowingAPartOfABoardBelowItKeepsUpInTheSameFrame) {
  UiTestScene s;
  GameObject& machine = s.scene.CreateGameObject("Machine");
  GameObject& tagObject = s.scene.CreateGameObject("Tag");
  Canvas& tag = tagObject.AddComponent<Canvas>();
  GameObject& balloonObject = s.scene.CreateGameObject("Balloon");
  Canvas& balloon = balloonObject.AddComponent<Canvas>();
  GameObject& pin = s.scene.CreateGameObject("Pin", &balloonObject.transform());
  pin.transform().SetLocalPosition({0, 1, 0});
  balloon.SetRenderMode(Canvas::RenderMode::WorldSpace);
  balloon.SetFollowTarget(&machine.transform(), {0, 2, 0});
  tag.SetRenderMode(Canvas::RenderMode::WorldSpace);
  tag.SetFollowTarget(&pin.transform(), {0, 0.5f, 0});
  tag.SetSortingOrder(1);  // above the balloon, though it woke first

  machine.transform().SetPosition({3, 0, 5});
  s.Frame();
  EXPECT_EQ(balloonObject.transform().position(), (Vec3{3, 2, 5}));
  EXPECT_EQ(tagObject.transform().position(), (Vec3{3, 3.5f, 5}));
}

TEST(CanvasRoot, ACanvasIsARootUntilItGetsACanvasAboveIt) {
  UiTestScene s;
  GameObject& outer = s.scene.CreateGameObject("Outer");
  Canvas& top = outer.AddComponent<Canvas>();
  GameObject& inner = s.scene.CreateGameObject("Inner");
  Canvas& nested = inner.AddComponent<Canvas>();
  EXPECT_TRUE(nested.isRootCanvas());
  inner.transform().SetParent(&outer.transform(), false);
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_TRUE(top.isRootCanvas());
  inner.transform().SetParent(nullptr, false);
  EXPECT_TRUE(nested.isRootCanvas());
  GameObject& holder = s.scene.CreateGameObject("Holder");
  inner.transform().SetParent(&holder.transform(), false);
  EXPECT_TRUE(nested.isRootCanvas());
  // Here the hierarchy stays the same and only a component is added, so root status cannot depend
  // on parent changes alone.
  holder.AddComponent<Canvas>();
  EXPECT_FALSE(nested.isRootCanvas()) << "a canvas added above";
}

// The answer is kept while other objects change parents, and worked out again when one of the
// canvas's own parents does, however far up.
TEST(CanvasRoot, ACanvasStopsBeingARootWhenAParentOfItsParentMovesUnderACanvas) {
  UiTestScene s;
  GameObject& outer = s.scene.CreateGameObject("Outer");
  outer.AddComponent<Canvas>();
  GameObject& holder = s.scene.CreateGameObject("Holder");
  GameObject& shelf = s.scene.CreateGameObject("Shelf", &holder.transform());
  GameObject& inner = s.scene.CreateGameObject("Inner", &shelf.transform());
  Canvas& nested = inner.AddComponent<Canvas>();
  GameObject& crate = s.scene.CreateGameObject("Crate");
  EXPECT_TRUE(nested.isRootCanvas());
  crate.transform().SetParent(&holder.transform(), false);  // beside the shelf
  EXPECT_TRUE(nested.isRootCanvas());
  holder.transform().SetParent(&outer.transform(), false);
  EXPECT_FALSE(nested.isRootCanvas());
  holder.transform().SetParent(nullptr, false);
  EXPECT_TRUE(nested.isRootCanvas());
  shelf.transform().SetParent(&outer.transform(), false);  // as many parents as before
  EXPECT_FALSE(nested.isRootCanvas());
}

TEST(CanvasOverlay, CoversTheScreenAtTheScalerFactor) {
  // The factor follows the height: 2400 / 1920 = 1.25, so the canvas is 1080 / 1.25 = 864 units
  // wide and 1920 high. At 540 x 960 it is 960 / 1920 = 0.5, and the height is again 1920.
  UiTestScene s(1080, 2400, 1.0f);
  s.Frame();
  const RectTransform& rt = *s.canvasObject->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 1.25f);
  EXPECT_FLOAT_EQ(rt.rect().width, 1080 / 1.25f);
  EXPECT_FLOAT_EQ(rt.rect().height, 1920);
  s.screen.SetSize(540, 960);  // a resized window is followed at once
  EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(rt.rect().height, 1920);
}

}  // namespace
}  // namespace engine::ui
