// VirtualCamera: following with an offset, screen framing, aiming and damping.
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include "tests/engine/camera/GroundFootprint.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"

namespace {

using engine::Vec3;
using engine::VirtualCamera;

// Sets up a tagged camera, a target at (3, 0, 4) and a virtual camera that follows it. Tests
// change the virtual camera and step the scene; the brain then carries the result over to the real
// camera, where most checks look.
struct Follow : ::testing::Test {
  Follow() {
    scene.Emplace<engine::CameraBrain>(scene);
    auto& cam = scene.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    target = &scene.CreateGameObject("Player").transform();
    target->SetPosition({3, 0, 4});
    vc = &scene.CreateGameObject("Follow Camera").AddComponent<VirtualCamera>();
    vc->SetFollow(target);
  }
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  engine::Transform* target = nullptr;
  VirtualCamera* vc = nullptr;
};

TEST_F(Follow, TransposerKeepsTheOffsetAndAimsAtTheLookAtTarget) {
  vc->SetFollowOffset({0, 8, -6});
  vc->SetLookAt(target);
  scene.Step(0.02f);
  // Target (3, 0, 4) plus offset (0, 8, -6).
  EXPECT_EQ(camera->transform().position(), Vec3(3, 8, -2));
  const Vec3 viewport = camera->WorldToViewportPoint(target->position());
  EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
  EXPECT_NEAR(viewport.y, 0.5f, 1e-4f);
  // The depth is the length of the offset: the square root of 64 + 36 is 10.
  EXPECT_NEAR(viewport.z, 10.0f, 1e-4f);
}

TEST_F(Follow, FramingKeepsTheAuthoredAngleAndPutsTheTargetAtTheScreenPoint) {
  vc->SetBodyMode(VirtualCamera::BodyMode::Framing);
  // In framing mode the rotation is an input taken from the virtual camera's own transform, and
  // only the position is worked out from it.
  vc->transform().SetEulerAngles({50, 0, 0});  // three-quarter view from behind
  vc->SetCameraDistance(20.0f);
  struct Case {
    float x, y;
  };
  for (const Case& c : {Case{0.5f, 0.5f}, Case{0.5f, 0.4f}, Case{0.3f, 0.6f}}) {
    vc->SetScreenPosition(c.x, c.y);
    // One short step is enough to reach the new framing, because no damping is set.
    scene.Step(0.02f);
    const Vec3 viewport = camera->WorldToViewportPoint(target->position());
    EXPECT_NEAR(viewport.x, c.x, 1e-3f);
    EXPECT_NEAR(viewport.y, c.y, 1e-3f);
    EXPECT_NEAR(engine::math::Angle(camera->forward(), vc->transform().forward()), 0.0f, 1e-2f);
  }
}

TEST_F(Follow, AFramingCameraAtRestFramesAgainWhenTheTargetOrASettingChanges) {
  vc->SetBodyMode(VirtualCamera::BodyMode::Framing);
  vc->transform().SetEulerAngles({50, 0, 0});
  vc->SetCameraDistance(20.0f);
  vc->SetScreenPosition(0.3f, 0.6f);
  // Lets the camera settle first, so a camera that stops updating at rest must still notice the
  // changes below.
  for (int i = 0; i < 4; ++i)
    scene.Step(0.02f);  // at rest
  struct Case {
    const char* change;
    void (*apply)(VirtualCamera&, engine::Transform& target);
    Vec3 aimed;     // the framed point, relative to the target
    Vec3 viewport;  // where it shows: x, y and depth
  };
  // The cases run in order on the same camera and build on each other: distance 12 and screen
  // point (0.6, 0.4) stay in force once set. The field of view case expects the same viewport
  // point, so the camera has to shift to hold it there.
  const Case cases[] = {
      {"target moves",
       [](VirtualCamera&, engine::Transform& t) {
         t.SetPosition({-2, 0, 9});
       },
       {0, 0, 0},
       {0.3f, 0.6f, 20.0f}},
      {"distance",
       [](VirtualCamera& c, engine::Transform&) { c.SetCameraDistance(12.0f); },
       {0, 0, 0},
       {0.3f, 0.6f, 12.0f}},
      {"screen point",
       [](VirtualCamera& c, engine::Transform&) { c.SetScreenPosition(0.6f, 0.4f); },
       {0, 0, 0},
       {0.6f, 0.4f, 12.0f}},
      {"field of view",
       [](VirtualCamera& c, engine::Transform&) { c.SetFieldOfView(35.0f); },
       {0, 0, 0},
       {0.6f, 0.4f, 12.0f}},
      {"target offset",
       [](VirtualCamera& c, engine::Transform&) {
         c.SetTargetOffset({0, 2, 0});
       },
       {0, 2, 0},
       {0.6f, 0.4f, 12.0f}},
  };
  for (const Case& c : cases) {
    c.apply(*vc, *target);
    for (int i = 0; i < 3; ++i)
      scene.Step(0.02f);
    // The target offset moves the framed point and not the target: in the last case the point 2
    // above the target is the one that shows at (0.6, 0.4).
    const Vec3 viewport = camera->WorldToViewportPoint(target->position() + c.aimed);
    EXPECT_NEAR(viewport.x, c.viewport.x, 1e-3f) << c.change;
    EXPECT_NEAR(viewport.y, c.viewport.y, 1e-3f) << c.change;
    EXPECT_NEAR(viewport.z, c.viewport.z, 1e-3f) << c.change;
  }
}

TEST_F(Follow, DampingLagsBehindAMovingTargetButSnapsWhenFirstShown) {
  vc->SetFollowOffset({0, 0, -10});
  vc->SetDamping(0.5f);
  scene.Step(0.1f);
  EXPECT_EQ(vc->state().position, Vec3(3, 0, -6));  // first update: no lag
  target->SetPosition({13, 0, 4});
  scene.Step(0.1f);
  // One step after the jump from x = 3 to x = 13 the camera must be under way, neither still at
  // the start nor already there.
  const float x = vc->state().position.x;
  EXPECT_GT(x, 3.0f);
  EXPECT_LT(x, 13.0f);
  // 60 steps make 6 s, twelve times the damping value, which is enough for the remaining lag to
  // drop below 0.001.
  for (int i = 0; i < 60; ++i)
    scene.Step(0.1f);
  EXPECT_NEAR(vc->state().position.x, 13.0f, 1e-3f);
}

TEST_F(Follow, ACameraUnderAParentThatMovesAndTurnsStillLandsAtTheOffset) {
  auto& rig = scene.CreateGameObject("Rig");
  vc->transform().SetParent(&rig.transform());
  vc->SetFollowOffset({0, 8, -6});
  vc->SetLookAt(target);
  struct Case {
    Vec3 parentPosition;
    float parentYaw;  // degrees
  };
  // The expected position is the same in each case, (3, 8, -2): the offset is taken along the
  // world axes, so neither the parent's position nor its yaw may show in the result.
  for (const Case& c : {Case{{0, 0, 0}, 0.0f}, Case{{5, 1, -2}, 0.0f}, Case{{5, 1, -2}, 90.0f},
                        Case{{-3, 0, 7}, 45.0f}}) {
    rig.transform().SetPositionAndRotation(c.parentPosition,
                                           engine::math::Euler(0, c.parentYaw, 0));
    scene.Step(0.02f);
    const Vec3 p = vc->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f) << c.parentYaw;
    EXPECT_NEAR(p.y, 8.0f, 1e-4f) << c.parentYaw;
    EXPECT_NEAR(p.z, -2.0f, 1e-4f) << c.parentYaw;
    const Vec3 viewport = camera->WorldToViewportPoint(target->position());
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f) << c.parentYaw;
    EXPECT_NEAR(viewport.y, 0.5f, 1e-4f) << c.parentYaw;
  }
}

using testing_support::Footprint;
using testing_support::GroundFootprint;

TEST_F(Follow, AConfinedFramingCameraKeepsItsViewOfTheGroundInsideTheRectangle) {
  vc->SetBodyMode(VirtualCamera::BodyMode::Framing);
  vc->transform().SetEulerAngles({50, 0, 0});
  vc->SetCameraDistance(20.0f);
  // The corners are given as x and z on the ground. Footprint follows the same layout, so its y
  // members hold z.
  vc->SetGroundConfinement({-20, -10}, {20, 100});
  target->SetPosition({0, 0, 15});
  scene.Step(0.02f);
  const Vec3 middle = camera->WorldToViewportPoint(target->position());
  EXPECT_NEAR(middle.x, 0.5f, 1e-3f) << "well inside, the target is framed as authored";
  EXPECT_NEAR(middle.y, 0.5f, 1e-3f);

  // The target is far outside the area, whose right edge is at x = 20. It is the edge of the view
  // that stops there, so the camera no longer keeps the target at its screen point.
  target->SetPosition({50, 0, 15});
  scene.Step(0.02f);
  EXPECT_NEAR(GroundFootprint(*camera).max.x, 20.0f, 1e-2f) << "stops at the right edge";
  // Outside on both axes at once, so the left and near limits must hold together in one step.
  target->SetPosition({-50, 0, -50});
  scene.Step(0.02f);
  EXPECT_NEAR(GroundFootprint(*camera).min.x, -20.0f, 1e-2f) << "and at the left";
  EXPECT_NEAR(GroundFootprint(*camera).min.y, -10.0f, 1e-2f) << "and at the near edge";

  // The area is now only 2 wide and the view cannot fit, so both side limits cannot hold. The view
  // is centred on x = 0 instead, wherever the target stands, which makes its lowest and highest x
  // cancel out.
  vc->SetGroundConfinement({-1, -10}, {1, 100});
  scene.Step(0.02f);
  const Footprint wide = GroundFootprint(*camera);
  EXPECT_NEAR(wide.min.x + wide.max.x, 0.0f, 1e-2f) << "a view wider than the area centres on it";
}

}  // namespace
