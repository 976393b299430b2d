// RockingBeamController: the pump's beam rocks while "Is Active" and eases back to rest.
#include "animation/RockingBeamController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Scene.h"

namespace {

TEST(RockingBeamController, RocksWhileActiveAndResumesFromASavedPhase) {
  engine::Scene scene;
  scene.Emplace<engine::AnimatorSystem>();
  auto controller = RockingBeamController::Build();
  auto& pump = scene.CreateGameObject("Pump");
  auto& beam = scene.CreateGameObject("Beam", &pump.transform());
  beam.transform().SetLocalEulerAngles({0, 90, 0});  // authored rest pose
  auto& animator = pump.AddComponent<engine::Animator>(controller);
  animator.BindBone(RockingBeamController::Beam, beam.transform());
  const engine::Quat rest = beam.transform().localRotation();
  auto swing = [&] { return engine::math::Angle(beam.transform().localRotation(), rest); };

  for (int i = 0; i < 10; ++i)
    scene.Step(0.05f);
  EXPECT_LT(swing(), 0.01f);
  animator.SetBool("Is Active", true);
  float most = 0.0f;
  for (int i = 0; i < 40; ++i) {
    scene.Step(0.05f);
    most = std::max(most, swing());
  }
  EXPECT_GT(most, 15.0f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Working"));

  // A second model of the same machine takes over at the same phase.
  const engine::AnimatorStateInfo saved = animator.GetCurrentAnimatorStateInfo(0);
  auto& other = scene.CreateGameObject("Pump 2").AddComponent<engine::Animator>(controller);
  other.SetEnabled(false);  // models start disabled and are enabled when working
  other.Play(saved.shortNameHash, 0, saved.normalizedTime);
  EXPECT_FLOAT_EQ(other.GetCurrentAnimatorStateInfo(0).normalizedTime, saved.normalizedTime);

  animator.SetBool("Is Active", false);
  for (int i = 0; i < 20; ++i)
    scene.Step(0.05f);
  EXPECT_LT(swing(), 0.01f);
}

}  // namespace
