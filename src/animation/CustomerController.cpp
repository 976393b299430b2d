/*
 * Assembles a state graph in a fixed order: bone count, parameters, states, then transitions that
 * refer to both by name. Two bools hold the customer in walking or eating, while a cheer trigger
 * interrupts whatever is playing and falls back to Idle.
 */
#include "animation/CustomerController.h"

#include <string>

#include "animation/HumanoidPoses.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::HumanBone;
using engine::kHumanBoneCount;
using engine::Pose;

std::shared_ptr<AnimatorController> CustomerController::Build() {
  using C = AnimatorCondition;
  auto c = std::make_shared<AnimatorController>("Customer");
  c->SetBoneCount(kHumanBoneCount);
  c->AddBool("Is Walking");
  c->AddBool("Is Eating");
  c->AddTrigger("Happy 1");
  c->AddTrigger("Happy 2");
  c->AddTrigger("Happy 3");
  c->AddInt("Idle Animation Number", 0);
  c->AddFloat("Random Cycle Offset", 0.0f);
  // Hashed once here, so the idle pose function looks its parameter up by number on each run.
  const int idleNumber = Animator::StringToHash("Idle Animation Number");
  const int cycleOffset = Animator::StringToHash("Random Cycle Offset");

  c->AddState("Idle", 3.0f, true, [idleNumber](const Animator& a, float t, Pose& p) {
     HumanoidPoses::IdleVariant(a.GetInteger(idleNumber), t, p);
   }).cycleOffsetParameter = cycleOffset;
  c->AddState("Walk", 1.0f, true, HumanoidPoses::Plain(HumanoidPoses::Walk)).cycleOffsetParameter =
      cycleOffset;
  c->AddState("Eat", 1.2f, true, HumanoidPoses::Plain(HumanoidPoses::Eat)).cycleOffsetParameter =
      cycleOffset;
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "Happy " + std::to_string(i);
    c->AddState(name, 1.0f, false,
                [i](const Animator&, float t, Pose& p) { HumanoidPoses::Happy(i, t, p); });
    // State and trigger share the name, so setting "Happy 2" starts the state "Happy 2".
    c->AddAnyStateTransition(name, {C::If(name)}).duration = 0.1f;
    c->AddTransition(name, "Idle").duration = 0.2f;  // at its end
  }
  c->AddTransition("Idle", "Walk", {C::If("Is Walking")}).duration = 0.15f;
  // Tried before the way back to Idle below, so a customer who stops eating and starts walking at
  // once goes straight to Walk.
  c->AddTransition("Eat", "Walk", {C::If("Is Walking")}).duration = 0.15f;
  c->AddTransition("Walk", "Idle", {C::IfNot("Is Walking")}).duration = 0.15f;
  // Walking wins: with both bools set, Idle goes to Walk and Eat is held back.
  c->AddTransition("Idle", "Eat", {C::If("Is Eating"), C::IfNot("Is Walking")}).duration = 0.2f;
  c->AddTransition("Eat", "Idle", {C::IfNot("Is Eating")}).duration = 0.2f;
  return c;
}
