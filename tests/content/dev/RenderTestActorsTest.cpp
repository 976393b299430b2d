// The render-test scene's actors: a tap on the ground sends the walker there; the camera button
// blends to the other virtual camera.
#include "content/dev/RenderTestActors.h"

#include <gtest/gtest.h>

#include "content/dev/RenderTestScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Loads a fresh render-test scene for each test and steps it by a fixed 1/30 s, so the frame
// counts below are times: 60 frames are two seconds, 90 are three.
class RenderTestActors : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    scene.Emplace<engine::Screen>();
    scene.Emplace<engine::Input>();
    scene.Load("render-test", content::BuildRenderTestScene);
    Frames(2);
  }
  // Puts the console level back, since it is set through a static call and would otherwise stay at
  // Error for the tests that run after this one.
  void TearDown() override { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(1.0f / 30.0f);
  }
  // Press and release fall into separate steps, so the scene sees the pointer held for one frame;
  // the second step lets it act on the release before the caller checks anything.
  void Tap(Vec2 screen) {
    auto& input = engine::Input::Of(scene);
    input.PointerDown(screen);
    Frames(1);
    input.PointerUp(screen);
    Frames(1);
  }
  engine::Scene scene;
};

TEST_F(RenderTestActors, ATapOnTheGroundSendsTheWalkerThere) {
  auto* walker = scene.Find("Walker");
  ASSERT_NE(walker, nullptr);
  auto* agent = walker->GetComponent<engine::NavAgent>();
  const Vec3 target(-3.0f, 0.0f, 6.5f);  // open ground behind the shapes, clear of the panels
  const Vec3 screen = engine::Camera::main(scene)->WorldToScreenPoint(target);
  const float before = glm::distance(walker->transform().position(), target);
  Tap({screen.x, screen.y});
  EXPECT_LT(glm::distance(agent->destination(), target), 0.2f);
  Frames(60);
  // Checks progress, not arrival: in two seconds the walker must have come more than 2 units
  // nearer than it was before the tap.
  EXPECT_LT(glm::distance(walker->transform().position(), target), before - 2.0f);
}

TEST_F(RenderTestActors, TheCameraButtonBlendsToTheOtherCamera) {
  auto& brain = scene.Require<engine::CameraBrain>();
  ASSERT_NE(brain.activeVirtualCamera(), nullptr);
  EXPECT_EQ(brain.activeVirtualCamera()->gameObject().name(), "WideCamera");
  auto* button = scene.Find("CameraButton")->GetComponent<engine::ui::RectTransform>();
  const engine::Rect r = button->screenRect();
  Tap({r.x + r.width / 2, r.y + r.height / 2});
  // The other camera is already the active one while the blend towards it is still running, so
  // both are checked right after the tap.
  EXPECT_EQ(brain.activeVirtualCamera()->gameObject().name(), "CloseCamera");
  EXPECT_TRUE(brain.isBlending());
  Frames(90);
  EXPECT_FALSE(brain.isBlending());
}

}  // namespace
