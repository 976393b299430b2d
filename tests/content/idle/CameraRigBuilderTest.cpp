// The idle cameras as a player sees them on a 540 × 960 screen: the character's size wherever it
// stands, the view held to the field, the camera controller with its focus cameras, and a focus
// that centres its target.
#include "content/idle/CameraRigBuilder.h"

#include <gtest/gtest.h>

#include "tests/engine/camera/GroundFootprint.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "game/CameraController.h"
#include "player/TrashBox.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

using engine::Vec3;
using testing_support::SandboxDriver;

constexpr float kCharacterHeight = 4.4f;  // the character's body, feet to the top of the head
// The hedges' outer sides (the field is -11 .. 11 by -16 .. 22, hedges 0.8 thick).
constexpr float kLeft = -11.8f, kRight = 11.8f, kFront = -16.8f, kBack = 22.8f;

// The character's height on the screen, in pixels: from its feet to the top of its head.
float CharacterPixels(SandboxDriver& d) {
  const engine::Camera& camera = *engine::Camera::main(d.scene);
  const Vec3 feet = d.PlayerPosition();
  return camera.WorldToScreenPoint(feet + Vec3(0, kCharacterHeight, 0)).y -
         camera.WorldToScreenPoint(feet).y;
}

using testing_support::Footprint;

Footprint GroundFootprint(SandboxDriver& d) {
  return testing_support::GroundFootprint(*engine::Camera::main(d.scene));
}

TEST(CameraRig, WhereverTheCharacterStandsItIsTenToFifteenPercentOfTheFrameHigh) {
  SandboxDriver d;
  IdleGameController& idle = *IdleGameController::Instance();
  // A round of the field's places in straight walks: the start, the trash bin, up the right
  // side, the oil changer, the oil jack and the left side.
  const Vec3 spots[] = {d.PlayerPosition(),
                        d.scene.FindObjectOfType<TrashBox>()->transform().position(),
                        Vec3(9.8f, 0, 11.0f),
                        idle.GetOilChanger()->transform().position() + Vec3(-3, 0, -3),
                        idle.GetOilJack()->transform().position() + Vec3(0, 0, -4),
                        Vec3(-9.5f, 0, 6.0f)};
  for (const Vec3& spot : spots) {
    ASSERT_TRUE(d.WalkTo(spot)) << spot.x << ", " << spot.z;
    d.Frames(30);  // the follow lag settles
    const float pixels = CharacterPixels(d);
    EXPECT_GE(pixels, 96.0f) << "at " << spot.x << ", " << spot.z;
    EXPECT_LE(pixels, 144.0f) << "at " << spot.x << ", " << spot.z;
    // The view keeps to the field: at most two and a half metres beyond the side and front
    // hedges (so a character by a hedge is still well inside the frame), two beyond the back one.
    const Footprint seen = GroundFootprint(d);
    EXPECT_GE(seen.min.x, kLeft - 2.51f);
    EXPECT_LE(seen.max.x, kRight + 2.51f);
    EXPECT_GE(seen.min.y, kFront - 2.51f);
    EXPECT_LE(seen.max.y, kBack + 2.01f);
  }
}

TEST(CameraRig, AtTheOilChangerLessThanFivePercentOfTheFrameLiesBeyondTheBackHedge) {
  SandboxDriver d;
  IdleGameController& idle = *IdleGameController::Instance();
  ASSERT_TRUE(d.WalkTo(idle.GetOilChanger()->transform().position() + Vec3(-3, 0, -3)));
  d.Frames(30);
  const engine::Camera& camera = *engine::Camera::main(d.scene);
  const float hedgeTop = camera.WorldToViewportPoint(Vec3(d.PlayerPosition().x, 1.0f, kBack)).y;
  EXPECT_GT(1.0f - hedgeTop, 0.0f) << "the back hedge is in view";
  EXPECT_LT(1.0f - hedgeTop, 0.05f);
}

TEST(CameraRig, TheControllerFocusesOnATargetAndReturnsToTheIdleMainCamera) {
  SandboxDriver d;
  IdleGameController& idle = *IdleGameController::Instance();
  CameraController* controller = CameraController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->temporarilyFocusCamera1.Get(), nullptr);
  ASSERT_NE(controller->temporarilyFocusCamera2.Get(), nullptr);
  auto& brain = d.scene.Require<engine::CameraBrain>();
  engine::Transform& jack = idle.GetOilJack()->transform();
  bool focused = false;
  CameraController::TemporarilyFocusTo(
      jack, 2.0f, [&] { focused = true; }, nullptr);
  d.StepUntil([&] { return focused; }, 2.0f);
  ASSERT_TRUE(focused);
  EXPECT_FALSE(brain.isBlending()) << "the blend is over before the focus action";
  const Vec3 onScreen = engine::Camera::main(d.scene)->WorldToViewportPoint(jack.position());
  EXPECT_NEAR(onScreen.x, 0.5f, 0.02f);
  EXPECT_NEAR(onScreen.y, 0.5f, 0.02f);
  d.StepUntil([&] { return brain.activeVirtualCamera() == idle.MainCamera(); }, 1.0f);
  EXPECT_EQ(brain.activeVirtualCamera(), idle.MainCamera());
}

}  // namespace
