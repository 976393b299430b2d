// The humanoid controller on the procedural rig: locomotion by speed, carrying, flight, the hop
// and landing with callers that repeat their triggers every frame, and standby.
#include "animation/HumanoidController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Scene.h"

namespace {

using engine::Animator;
using engine::HumanBone;

// Each test gets a fresh scene and animator, so no parameter or pending trigger carries over from
// another test. The animator system is in place before the animator is added.
struct Humanoid : ::testing::Test {
  Humanoid() {
    scene.Emplace<engine::AnimatorSystem>();
    auto& root = scene.CreateGameObject("Character");
    rig = &engine::HumanoidRig::Build(root);
    animator = &root.AddComponent<Animator>(HumanoidController::Build());
  }
  // Thirty frames make one second, so the usual wait of 15 is half a second for a transition to
  // finish.
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(1.0f / 30.0f);
  }
  bool In(const char* state) const {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Measured in the character's own space, x is sideways and z is forward wherever the root stands
  // or faces.
  engine::Vec3 HandInRoot(HumanBone hand) const {
    return animator->transform().InverseTransformPoint(rig->GetBoneTransform(hand)->position());
  }
  engine::Scene scene;
  engine::HumanoidRig* rig = nullptr;
  Animator* animator = nullptr;
};

// The null check is an ASSERT because the lines after the loop dereference these bones.
TEST_F(Humanoid, RigHasEveryBoneAndTheAnimatorFindsThem) {
  for (int i = 0; i < engine::kHumanBoneCount; ++i) {
    auto bone = static_cast<HumanBone>(i);
    ASSERT_NE(rig->GetBoneTransform(bone), nullptr) << i;
    EXPECT_EQ(animator->GetBoneTransform(bone), rig->GetBoneTransform(bone));
  }
  EXPECT_EQ(rig->GetBoneTransform(HumanBone::LeftHand)->parent(),
            rig->GetBoneTransform(HumanBone::LeftLowerArm));
  EXPECT_LT(HandInRoot(HumanBone::LeftHand).x, 0.0f);  // left is -x
  EXPECT_GT(rig->GetBoneTransform(HumanBone::Head)->position().y, 1.4f);
}

// The speeds run in order on one animator, so 3 arrives while running and has to bring Run back
// down to Walk, and the final 0 has to bring Walk back to Idle.
TEST_F(Humanoid, SpeedChoosesIdleWalkAndRun) {
  struct Case {
    float speed;
    const char* state;
  };
  for (const Case& c : {Case{0.0f, "Idle"}, Case{2.0f, "Walk"}, Case{10.0f, "Run"},
                        Case{3.0f, "Walk"}, Case{0.0f, "Idle"}}) {
    animator->SetFloat("Speed", c.speed);
    Frames(15);
    EXPECT_TRUE(In(c.state)) << c.speed;
  }
}

TEST_F(Humanoid, WalkingSwingsTheLegsInOpposition) {
  animator->SetFloat("Speed", 2.0f);
  Frames(10);
  const auto& pose = animator->currentPose();
  const float left =
      engine::math::EulerAngles(pose.Get(engine::BoneId(HumanBone::LeftUpperLeg)).rotation).x;
  const float right =
      engine::math::EulerAngles(pose.Get(engine::BoneId(HumanBone::RightUpperLeg)).rotation).x;
  // DeltaAngle takes the short way round: 350 and 10 degrees differ by 20, not 340, so a leg
  // crossing zero doesn't fake a wide swing.
  EXPECT_GT(std::abs(engine::math::DeltaAngle(left, right)), 10.0f);
}

TEST_F(Humanoid, CarryingBringsTheHandsForwardAndTogether) {
  Frames(5);
  const engine::Vec3 before = HandInRoot(HumanBone::RightHand);
  animator->SetBool("Is Hand Carrying", true);
  Frames(15);
  const engine::Vec3 left = HandInRoot(HumanBone::LeftHand);
  const engine::Vec3 right = HandInRoot(HumanBone::RightHand);
  EXPECT_GT(right.z, before.z + 0.3f);
  // With left at -x, right minus left is the gap between the hands.
  EXPECT_LT(right.x - left.x, 0.45f);
  animator->SetBool("Is Hand Carrying", false);
  Frames(15);
  EXPECT_NEAR(HandInRoot(HumanBone::RightHand).z, before.z, 0.05f);
}

// Each phase sets its trigger again before every frame, so it is also set after the state has been
// entered. The state must hold and not restart or move on because of that.
TEST_F(Humanoid, RunPhaseSequenceToleratesTriggersRepeatedEveryFrame) {
  // Standing by, running, hopping, landing, flying, landed: as the run-phase character calls it.
  for (int i = 0; i < 10; ++i) {
    animator->SetTrigger("Standby");
    Frames(1);
  }
  EXPECT_TRUE(In("Standby"));
  animator->SetFloat("Speed", 10.0f);
  Frames(10);
  EXPECT_TRUE(In("Run"));
  for (int i = 0; i < 8; ++i) {
    animator->SetTrigger("Jump");
    Frames(1);
  }
  EXPECT_TRUE(In("Jump"));
  for (int i = 0; i < 8; ++i) {
    animator->SetTrigger("Land");
    Frames(1);
  }
  EXPECT_TRUE(In("Land"));
  // Flying is a bool, not a trigger, so it is set once and holds until cleared.
  animator->SetBool("Is Flying", true);
  Frames(10);
  EXPECT_TRUE(In("Fly"));
  // Speed is still 10 from the running phase, which is why landing leads to Run and not Idle.
  animator->SetBool("Is Flying", false);
  Frames(30);
  EXPECT_TRUE(In("Run"));  // landed at running speed, and no stale hop follows
  // Another second gives a Jump or Land trigger left pending time to show itself.
  Frames(30);
  EXPECT_TRUE(In("Run"));
}

// Speed is never set here, so recovery ends in Idle.
TEST_F(Humanoid, TumblingOverridesAndRecovers) {
  animator->SetBool("Is Tumbling", true);
  Frames(5);
  EXPECT_TRUE(In("Tumble"));
  animator->SetBool("Is Tumbling", false);
  Frames(15);
  EXPECT_TRUE(In("Idle"));
}

}  // namespace
