// CustomerController: walking, eating, the three cheers and the idle variants.
#include "animation/CustomerController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Scene.h"

namespace {

using engine::Animator;

// One animator runs through the whole table, so each row starts in the state the row before left
// it in; reordering rows changes what is tested.
TEST(CustomerController, ReactsToItsParameters) {
  engine::Scene scene;
  scene.Emplace<engine::AnimatorSystem>();
  auto& body = scene.CreateGameObject("Customer");
  engine::HumanoidRig::Build(body);
  auto& a = body.AddComponent<Animator>(CustomerController::Build());
  // Frames last 0.05 s, so a count of 5 gives a transition 0.25 s to settle.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(0.05f);
  };
  struct Step {
    const char* what;
    std::function<void()> set;
    int frames;
    const char* state;
  };
  // The "cheer ends" row sets nothing: within 25 frames, 1.25 s, the cheer has to return to Idle
  // by itself.
  const Step steps[] = {
      {"walking in", [&] { a.SetBool("Is Walking", true); }, 5, "Walk"},
      {"sits down", [&] { a.SetBool("Is Walking", false); }, 5, "Idle"},
      {"eats", [&] { a.SetBool("Is Eating", true); }, 5, "Eat"},
      {"done eating", [&] { a.SetBool("Is Eating", false); }, 5, "Idle"},
      {"cheer 2", [&] { a.SetTrigger("Happy 2"); }, 5, "Happy 2"},
      {"cheer ends", [] {}, 25, "Idle"},
      {"cheer 3", [&] { a.SetTrigger("Happy 3"); }, 4, "Happy 3"},
  };
  for (const Step& s : steps) {
    s.set();
    frames(s.frames);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(s.state)) << s.what;
  }
}

TEST(CustomerController, IdleAnimationNumberChangesTheIdlePose) {
  engine::Scene scene;
  scene.Emplace<engine::AnimatorSystem>();
  auto& body = scene.CreateGameObject("Customer");
  auto& rig = engine::HumanoidRig::Build(body);
  auto& a = body.AddComponent<Animator>(CustomerController::Build());
  // Restarting Idle at a quarter of its cycle samples both variants at the same phase, so only the
  // variant can move the hand. The step of zero seconds applies the pose without advancing it.
  auto handAfter = [&](int variant) {
    a.SetInteger("Idle Animation Number", variant);
    a.Play("Idle", 0, 0.25f);
    scene.Step(0.0f);
    return rig.GetBoneTransform(engine::HumanBone::RightHand)->position();
  };
  const engine::Vec3 plain = handAfter(0);
  EXPECT_GT(glm::length(handAfter(2) - plain), 0.1f);  // arms folded
}

}  // namespace
