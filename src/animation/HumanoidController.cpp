/*
 * Builds one state graph from the tuning in the settings. Tumbling and flying break in from any
 * state, speed moves between Idle, Walk and Run, and triggers start the stance, the hop and its
 * landing. Transitions out of a state are tried in the order they are added, so the order of the
 * calls is part of the behaviour. The carry overlay lies on top and touches the arm bones alone,
 * leaving legs and spine to the state underneath.
 */
#include "animation/HumanoidController.h"

#include <utility>

#include "animation/HumanoidPoses.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/ResetTriggersOnEnter.h"

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorOverlay;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::HumanBone;
using engine::kHumanBoneCount;
using engine::ResetTriggersOnEnter;

namespace {

using C = AnimatorCondition;
using HumanoidPoses::Plain;

}  // namespace

std::shared_ptr<AnimatorController> HumanoidController::Build(const HumanoidControllerSettings& s) {
  auto c = std::make_shared<AnimatorController>("Humanoid");
  c->SetBoneCount(kHumanBoneCount);
  c->AddFloat("Speed", 0.0f);
  c->AddFloat("Walking Speed Multiplier", 1.0f);
  c->AddBool("Is Hand Carrying");
  c->AddBool("Is Flying");
  c->AddBool("Is Tumbling");
  c->AddTrigger("Jump");
  c->AddTrigger("Land");
  c->AddTrigger("Standby");
  c->AddFloat("Random Cycle Offset", 0.0f);
  const int cycleOffset = Animator::StringToHash("Random Cycle Offset");

  c->AddState("Idle", s.idleCycleSeconds, true, Plain(HumanoidPoses::Idle)).cycleOffsetParameter =
      cycleOffset;
  AnimatorState& walk = c->AddState("Walk", s.walkCycleSeconds, true, Plain(HumanoidPoses::Walk));
  // With the multiplier at 2, the default one-second cycle takes half a second.
  walk.speedParameter = Animator::StringToHash("Walking Speed Multiplier");
  walk.cycleOffsetParameter = cycleOffset;
  c->AddState("Run", s.runCycleSeconds, true, Plain(HumanoidPoses::Run)).cycleOffsetParameter =
      cycleOffset;
  c->AddState("Standby", 1.6f, true, Plain(HumanoidPoses::Standby));
  c->AddState("Jump", 0.5f, false, Plain(HumanoidPoses::Jump));
  c->AddState("Land", 0.45f, false, Plain(HumanoidPoses::Land));
  c->AddState("Fly", 1.0f, true, Plain(HumanoidPoses::Fly));
  c->AddState("Tumble", 0.8f, true, Plain(HumanoidPoses::Tumble));

  // Callers repeat Jump, Land and Standby every frame while a phase lasts; entering the next
  // phase drops the repeats so they do not fire again later.
  c->AddStateBehaviour(
      "Land", std::make_shared<ResetTriggersOnEnter>(std::vector<std::string_view>{"Jump"}));
  c->AddStateBehaviour("Fly", std::make_shared<ResetTriggersOnEnter>(
                                  std::vector<std::string_view>{"Jump", "Land", "Standby"}));
  // A Standby left pending here would pull the character into the stance as soon as it came back
  // to Idle.
  for (const char* moving : {"Walk", "Run"})
    c->AddStateBehaviour(moving, std::make_shared<ResetTriggersOnEnter>(
                                     std::vector<std::string_view>{"Standby", "Land"}));

  auto add = [&](const char* from, const char* to, std::vector<AnimatorCondition> conditions,
                 float duration) -> AnimatorTransition& {
    AnimatorTransition& t = c->AddTransition(from, to, std::move(conditions));
    t.duration = duration;
    return t;
  };
  const float f = s.fadeSeconds;

  // Overriding states, from anywhere.
  c->AddAnyStateTransition("Tumble", {C::If("Is Tumbling")}).duration = 0.1f;
  // Tumbling outranks flying; without the second condition both any-state transitions would hold
  // at once while both bools are set.
  c->AddAnyStateTransition("Fly", {C::If("Is Flying"), C::IfNot("Is Tumbling")}).duration = 0.2f;
  add("Tumble", "Idle", {C::IfNot("Is Tumbling")}, 0.3f);
  // The end of a flight starts the landing by itself, without the Land trigger.
  add("Fly", "Land", {C::IfNot("Is Flying")}, 0.1f);

  // Locomotion by speed (running is tried before walking, so a fast start goes straight to it).
  add("Idle", "Run", {C::Greater("Speed", s.runThreshold)}, f);
  add("Standby", "Run", {C::Greater("Speed", s.runThreshold)}, f);
  add("Idle", "Walk", {C::Greater("Speed", s.walkThreshold)}, f);
  // Standby has no way back to Idle: it ends by moving, jumping, flying or tumbling.
  add("Standby", "Walk", {C::Greater("Speed", s.walkThreshold)}, f);
  add("Walk", "Idle", {C::Less("Speed", s.walkThreshold)}, f);
  add("Walk", "Run", {C::Greater("Speed", s.runThreshold)}, f);
  // Run has no direct way to Idle: a sudden stop at speed 0 fades to Walk first and from there to
  // Idle.
  add("Run", "Walk", {C::Less("Speed", s.runThreshold)}, f);
  add("Idle", "Standby", {C::If("Standby")}, 0.2f);

  // The hop and the landing.
  for (const char* ground : {"Idle", "Walk", "Run", "Standby"})
    add(ground, "Jump", {C::If("Jump")}, 0.05f);
  // Apart from flying and tumbling this is the way out of Jump; reaching the end of the motion
  // does not start the landing.
  add("Jump", "Land", {C::If("Land")}, 0.05f);
  // Out of the landing near its end, into whatever the speed asks for.
  const std::pair<const char*, AnimatorCondition> afterLanding[] = {
      {"Run", C::Greater("Speed", s.runThreshold)},
      {"Walk", C::Greater("Speed", s.walkThreshold)},
      {"Idle", C::Less("Speed", s.walkThreshold)}};
  // At speed 6 with the default thresholds both the Run and the Walk condition hold, and Run wins
  // by coming first.
  for (const auto& [to, condition] : afterLanding) {
    AnimatorTransition& t = add("Land", to, {condition}, f);
    t.hasExitTime = true;
    // In the 0.45 s landing this is after about 0.4 s, when the crouch has almost straightened.
    t.exitTime = 0.9f;
  }

  // Arms forward while carrying, over whatever the legs do.
  AnimatorOverlay carry;
  carry.name = "Hand Carrying";
  // The bool serves as the overlay's weight, and the fade time below eases the arms in and out.
  carry.weightParameter = Animator::StringToHash("Is Hand Carrying");
  carry.fadeSeconds = s.carryFadeSeconds;
  carry.bones = {BoneId(HumanBone::LeftUpperArm),  BoneId(HumanBone::LeftLowerArm),
                 BoneId(HumanBone::LeftHand),      BoneId(HumanBone::RightUpperArm),
                 BoneId(HumanBone::RightLowerArm), BoneId(HumanBone::RightHand)};
  carry.pose = Plain(HumanoidPoses::Carry);
  c->AddOverlay(std::move(carry));
  return c;
}
