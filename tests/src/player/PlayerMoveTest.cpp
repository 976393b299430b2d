// The swipe stick: deflection to speed, the origin following the finger, camera-relative aim.
#include "player/PlayerMove.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Holds one scene with a main camera and one player body, and steers it as a finger would: a test
// changes the pointer on input, steps the scene so that the change is taken in, then reads the
// resulting vector from PlayerMove.
class PlayerMoveTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  // Taken from scene during construction, so scene has to be declared first.
  engine::Input& input = scene.Emplace<engine::Input>();
  PlayerMove* move = nullptr;
  engine::Transform* cameraTransform = nullptr;

  void SetUp() override {
    scene.Emplace<engine::Screen>();  // 540 x 960
    scene.Emplace<engine::PhysicsWorld>();
    auto& cam = scene.CreateGameObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cameraTransform = &cam.transform();
    cameraTransform->SetEulerAngles({50, 0, 0});  // looking forward and down
    auto& body = scene.CreateGameObject("Player");
    body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    move = &body.AddComponent<PlayerMove>();
    move->speed = 6.0f;
    move->maxSwipeDistance = 0.2f;
    // At 0 the origin stays where the press began, so a drag of 0.1 is measured in full. The test
    // of the following origin raises it to 0.1.
    move->shiftOriginDistance = 0.0f;
    scene.Step(1 / 30.0f);
  }
  // Viewport coordinates to the screen pixels the pointer reports.
  static Vec2 Px(float vx, float vy) { return {vx * 540.0f, vy * 960.0f}; }
  // Takes two frames, because the press must be sampled at from before the move arrives; that sets
  // the origin. The pointer stays down, so a test can carry on with PointerMove.
  void Drag(Vec2 from, Vec2 to) {
    input.PointerDown(Px(from.x, from.y));
    scene.Step(1 / 30.0f);
    input.PointerMove(Px(to.x, to.y));
    scene.Step(1 / 30.0f);
  }
};

TEST_F(PlayerMoveTest, DeflectionSetsTheSpeedUpToTheTop) {
  Drag({0.5f, 0.5f}, {0.5f, 0.6f});  // half of maxSwipeDistance, straight up the screen
  Vec3 v = move->GetMoveVector();
  EXPECT_NEAR(glm::length(v), 3.0f, 1e-3f);
  EXPECT_NEAR(v.z, 3.0f, 1e-3f) << "up the screen walks away from the camera";
  // 0.45 from the origin is more than twice maxSwipeDistance, yet the speed stops at 6 instead of
  // growing to 13.5.
  input.PointerMove(Px(0.5f, 0.95f));
  scene.Step(1 / 30.0f);
  EXPECT_NEAR(glm::length(move->GetMoveVector()), 6.0f, 1e-3f);
  input.PointerMove(Px(0.6f, 0.5f));
  scene.Step(1 / 30.0f);
  EXPECT_GT(move->GetMoveVector().x, 0.0f) << "right on the screen is the camera's right";
  // No step follows: switching input off has to zero the vector at once, while the finger is still
  // down.
  move->SetInputEnabled(false);
  EXPECT_EQ(move->GetMoveVector(), Vec3(0.0f));
}

TEST_F(PlayerMoveTest, APressThatAPanelClaimedNeverSteers) {
  // Stands for the UI, which routes the sampled pointer after Input and claims a press on a
  // control.
  struct ClaimsEveryPress : engine::SceneSystem {
    explicit ClaimsEveryPress(engine::Input& i) : input(i) {}
    engine::Input& input;
    void BeforeFrame() override {
      // Claims on the frame of the press alone. The move that Drag makes one frame later must stay
      // without effect because of that earlier claim.
      if (input.GetMouseButtonDown(0)) input.ClaimPointerForUI(true);
    }
  };
  scene.Emplace<ClaimsEveryPress>(input);
  Drag({0.5f, 0.5f}, {0.5f, 0.7f});
  EXPECT_EQ(move->GetMoveVector(), Vec3(0.0f));
}

TEST_F(PlayerMoveTest, TheOriginFollowsAFingerThatGoesTooFar) {
  move->shiftOriginDistance = 0.1f;
  Drag({0.0f, 0.5f}, {0.3f, 0.5f});  // the origin ends at 0.2
  // 0.15 lies left of the origin at 0.2 but right of the first touch at 0.0, so a negative x
  // proves that the origin has moved.
  input.PointerMove(Px(0.15f, 0.5f));
  scene.Step(1 / 30.0f);
  EXPECT_LT(move->GetMoveVector().x, 0.0f)
      << "moving back past the origin turns the character around";
}

TEST_F(PlayerMoveTest, ACameraLookingStraightDownGivesNoDirection) {
  // Looking straight down, the camera's forward has no horizontal part, so up the screen names no
  // direction on the ground. The result has to be zero, not a normalized rounding error.
  cameraTransform->SetEulerAngles({90, 0, 0});
  Drag({0.5f, 0.5f}, {0.5f, 0.7f});
  EXPECT_NEAR(glm::length(move->GetMoveVector()), 0.0f, 1e-5f);
}

TEST_F(PlayerMoveTest, TheBodyEasesTowardsTheStickAndIdlingNeedsBoth) {
  Drag({0.5f, 0.5f}, {0.5f, 0.9f});
  EXPECT_TRUE(move->IsFasterThan(1.0f));
  // One second of frames, enough for the eased velocity to come within 0.05 of the top speed.
  for (int i = 0; i < 30; ++i)
    scene.Step(1 / 30.0f);
  EXPECT_NEAR(glm::length(move->GetVelocity()), 6.0f, 0.05f);
  input.PointerUp(Px(0.5f, 0.9f));
  scene.Step(1 / 30.0f);
  EXPECT_EQ(move->GetMoveVector(), Vec3(0.0f));
  // The stick is already at zero here, so the answer can come from the body's remaining velocity
  // alone.
  EXPECT_TRUE(move->IsFasterThan(1.0f)) << "still sliding";
  for (int i = 0; i < 30; ++i)
    scene.Step(1 / 30.0f);
  EXPECT_TRUE(move->IsSlowerThan(1.0f));
}

}  // namespace
