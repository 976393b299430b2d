/*
 * Tests a canvas in three roles: following a target in the world, being the root of a hierarchy,
 * and covering the screen. Each test changes the scene, then reads the canvas back, after a frame
 * where following or layout needs one.
 */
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
