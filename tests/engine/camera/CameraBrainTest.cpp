// CameraBrain: which virtual camera is live, blends between them, and when the brain updates.
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace {

using engine::CameraBlendDefinition;
using engine::CameraBrain;
using engine::Vec3;
using engine::VirtualCamera;

// A scene with a brain and one tagged main camera. Tests add virtual cameras and read the result
// from the real camera's transform and field of view.
struct Brain : ::testing::Test {
  Brain() : brain(scene.Emplace<CameraBrain>(scene)) {
    auto& go = scene.CreateGameObject("Main Camera");
    go.SetTag("MainCamera");
    camera = &go.AddComponent<engine::Camera>();
  }
  // A camera standing at x with no follow target.
  VirtualCamera& Add(const char* name, int priority, float x, float fov = 60.0f) {
    auto& go = scene.CreateGameObject(name);
    go.transform().SetPosition({x, 0, 0});
    auto& vc = go.AddComponent<VirtualCamera>();
    vc.SetPriority(priority);
    vc.SetFieldOfView(fov);
    return vc;
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  float CameraX() const { return camera->transform().position().x; }

  // Must stay declared before brain: members are initialised in this order, and the brain
  // reference comes from an Emplace on the scene.
  engine::Scene scene;
  CameraBrain& brain;
  engine::Camera* camera = nullptr;
};

TEST_F(Brain, HighestPriorityEnabledCameraIsLiveAndTiesGoToTheLatestEnabled) {
  VirtualCamera& a = Add("A", 10, 0);
  VirtualCamera& b = Add("B", 10, 1);
  VirtualCamera& c = Add("C", 5, 2);
  struct Case {
    const char* what;
    std::function<void()> change;
    VirtualCamera* live;
  };
  // Each row builds on the ones before it. Re-enabling A makes it the latest enabled at priority
  // 10, so when C at 11 is disabled, A wins over B. With A's object inactive, B is left, and once
  // B is destroyed no enabled camera remains and the live camera is null.
  const Case cases[] = {
      {"tie: B enabled last", [] {}, &b},
      {"A re-enabled wins the tie", [&] { a.SetEnabled(false), a.SetEnabled(true); }, &a},
      {"C raised above", [&] { c.SetPriority(11); }, &c},
      {"C disabled", [&] { c.SetEnabled(false); }, &a},
      {"A's object deactivated", [&] { a.gameObject().SetActive(false); }, &b},
      {"B destroyed", [&] { scene.Destroy(b.gameObject()); }, nullptr},
  };
  for (const Case& k : cases) {
    k.change();
    Frames(2);
    EXPECT_EQ(brain.activeVirtualCamera(), k.live) << k.what;
  }
}

TEST_F(Brain, FirstLiveCameraCutsAndAChangeBlendsWithAnEase) {
  brain.SetDefaultBlend({CameraBlendDefinition::Style::EaseInOut, 2.0f});
  Add("A", 10, 0, 40.0f);
  Frames(1);
  // There is no earlier view to blend from, so the first camera takes over at once even with a 2 s
  // default blend.
  EXPECT_FALSE(brain.isBlending());
  EXPECT_FLOAT_EQ(CameraX(), 0.0f);
  VirtualCamera& b = Add("B", 20, 10, 80.0f);
  Frames(5);  // 0.5 s of 2: ease-in-out weight 0.15625
  EXPECT_EQ(brain.activeVirtualCamera(), &b);
  EXPECT_TRUE(brain.isBlending());
  // A quarter of the way through, 3t² - 2t³ at t = 0.25 gives 0.1875 - 0.03125 = 0.15625, and over
  // the 10 units from A to B that is 1.5625. A linear blend would give 2.5.
  EXPECT_NEAR(CameraX(), 1.5625f, 1e-3f);
  Frames(5);  // midpoint
  EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
  // The field of view blends with the same weight as the position: halfway between 40 and 80 is
  // 60.
  EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f);
  Frames(10);
  EXPECT_FALSE(brain.isBlending());
  EXPECT_FLOAT_EQ(CameraX(), 10.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
}

TEST_F(Brain, ABlendFollowsTheMovingSourceAndACutBlendJumps) {
  brain.SetDefaultBlend({CameraBlendDefinition::Style::Linear, 1.0f});
  VirtualCamera& a = Add("A", 10, 0);
  Frames(1);
  Add("B", 20, 10);
  Frames(1);
  // The source moves after the blend has begun. At weight 0.5 the result is halfway between -10
  // and 10, which is 0; a source frozen at its old position would give 5.
  a.transform().SetPosition({-10, 0, 0});
  Frames(4);  // 0.5 s of 1: halfway between the moved A and B
  EXPECT_NEAR(CameraX(), 0.0f, 1e-3f);
  // The Cut style wins over the 1.0 s duration given with it.
  brain.SetDefaultBlend({CameraBlendDefinition::Style::Cut, 1.0f});
  Add("C", 30, 50);
  Frames(1);
  EXPECT_FALSE(brain.isBlending());
  EXPECT_FLOAT_EQ(CameraX(), 50.0f);
}

TEST_F(Brain, FixedUpdateMethodFollowsInFixedStepsLateInFrames) {
  auto& target = scene.CreateGameObject("Target");
  VirtualCamera& vc = Add("A", 10, 0);
  vc.SetFollow(&target.transform());
  vc.SetFollowOffset({0, 5, -5});
  // Moves the target one unit along x in each fixed step, so a camera that read the target too
  // early would be a unit behind.
  struct Mover : engine::Behaviour {
    void FixedUpdate() override { transform().Translate({1, 0, 0}); }
  };
  target.AddComponent<Mover>();
  brain.SetUpdateMethod(CameraBrain::UpdateMethod::FixedUpdate);
  scene.Step(0.02f);
  const float afterOneStep = target.transform().position().x;
  // The follow offset has x = 0, so equal x values mean the brain ran after the target's own
  // FixedUpdate in the same step.
  EXPECT_FLOAT_EQ(CameraX(), afterOneStep);
  brain.SetUpdateMethod(CameraBrain::UpdateMethod::LateUpdate);
  scene.Step(0.02f);
  EXPECT_FLOAT_EQ(CameraX(), target.transform().position().x);
  EXPECT_FLOAT_EQ(camera->transform().position().y, 5.0f);
}

// Does not use the Brain fixture, whose constructor installs the brain before any virtual camera
// can exist.
TEST(BrainInstalledLate, PicksUpCamerasEnabledBeforeIt) {
  engine::Scene scene;
  auto& early = scene.CreateGameObject("Early").AddComponent<VirtualCamera>();
  CameraBrain& brain = scene.Emplace<CameraBrain>(scene);
  scene.Step(0.1f);
  EXPECT_EQ(brain.activeVirtualCamera(), &early);
  auto& later = scene.CreateGameObject("Later").AddComponent<VirtualCamera>();
  scene.Step(0.1f);
  EXPECT_EQ(brain.activeVirtualCamera(), &later);  // enabled after: wins the tie
}

TEST_F(Brain, ReloadStartsWithACut) {
  brain.SetDefaultBlend({CameraBlendDefinition::Style::Linear, 2.0f});
  scene.Load("field", [this](engine::Scene& s) {
    auto& go = s.CreateGameObject("Main Camera");
    go.SetTag("MainCamera");
    go.AddComponent<engine::Camera>();
    auto& v = s.CreateGameObject("V");
    // The frame count tells the loads apart: by the time of the reload frames have passed, so the
    // camera is placed at 7. A 2 s blend from an earlier view would still be far from 7 after one
    // 0.1 s frame, so hitting it exactly shows a cut.
    v.transform().SetPosition({s.time().frameCount() > 0 ? 7.0f : 3.0f, 0, 0});
    v.AddComponent<VirtualCamera>();
  });
  Frames(2);
  scene.Reload();
  Frames(1);
  EXPECT_FALSE(brain.isBlending());
  // The load callback makes its own main camera, so it is looked up in the scene and not taken
  // from the fixture's pointer.
  EXPECT_FLOAT_EQ(engine::Camera::main(scene)->transform().position().x, 7.0f);
}

}  // namespace
