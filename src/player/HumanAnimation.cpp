/*
 * Turns calls from game code into animator parameters and plays the motion that swaps a shop
 * jetpack for the worn one. Setters and triggers do nothing without an animator, while reading or
 * restoring a state throws. GetAnimatorState and SetAnimatorState form a pair that can carry a
 * pose from one model to another. Delayed callbacks hold Refs and test them, since the model may
 * be gone by the time they run.
 */
#include "player/HumanAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Helper.h"
#include "production/Jetpack.h"
#include "sound/Sound.h"

namespace tw = engine::tween;
using engine::Animator;

namespace {
// Hashed once at load, so that calls pass ids instead of strings; the names must match the
// animator's parameters exactly.
const int SpeedId = Animator::StringToHash("Speed");
const int WalkingSpeedMultiplierId = Animator::StringToHash("Walking Speed Multiplier");
const int IsHandCarryingId = Animator::StringToHash("Is Hand Carrying");
const int IsTumblingId = Animator::StringToHash("Is Tumbling");
const int IsFlyingId = Animator::StringToHash("Is Flying");
const int JumpId = Animator::StringToHash("Jump");
const int LandId = Animator::StringToHash("Land");
const int StandbyId = Animator::StringToHash("Standby");
}  // namespace

void HumanAnimation::Standby() {
  if (controller) controller->SetTrigger(StandbyId);
}

void HumanAnimation::SetSqrSpeed(float sqrSpeed) {
  if (!controller) return;
  // Compares with the last value sent, which starts at 0. The root is taken only for a new value,
  // so 9 is sent as 3.
  if (engine::math::Approximately(sqrSpeed, _sqrSpeed)) return;
  _sqrSpeed = sqrSpeed;
  controller->SetFloat(SpeedId, std::sqrt(sqrSpeed));
}

void HumanAnimation::SetWalkingSpeedMultiplier(float value) {
  if (controller) controller->SetFloat(WalkingSpeedMultiplierId, value);
}
void HumanAnimation::SetIsHandCarrying(bool value) {
  if (controller) controller->SetBool(IsHandCarryingId, value);
}
void HumanAnimation::SetIsFlying(bool value) {
  if (controller) controller->SetBool(IsFlyingId, value);
}
void HumanAnimation::Jump() {
  if (controller) controller->SetTrigger(JumpId);
}
void HumanAnimation::Land() {
  if (controller) controller->SetTrigger(LandId);
}

void HumanAnimation::Tumble(float timeToRecovery, std::function<void()> onComplete) {
  if (!controller) return;
  controller->SetBool(IsTumblingId, true);
  engine::Ref<HumanAnimation> self(this);
  scene().scheduler().StartRoutine(*this,
                                   Helper::DelayCoroutine(timeToRecovery, [self, onComplete] {
                                     if (!self || !self->controller) return;
                                     self->controller->SetBool(IsTumblingId, false);
                                     if (onComplete) onComplete();
                                   }));
}

void HumanAnimation::SetJetpackVisibility(bool isVisible, int grade) {
  if (!jetpack) return;
  jetpack->gameObject().SetActive(isVisible);
  // A negative grade, such as the -1 Player passes when hiding, leaves the jetpack's model as it
  // was.
  if (grade >= 0) jetpack->SetGrade(grade);
}

void HumanAnimation::SetJetEmission(bool isEnabled) {
  if (jetpack) jetpack->SetEmission(isEnabled);
}

engine::Vec3 HumanAnimation::GetPositionBetweenHands() const {
  if (!controller) return transform().position();
  auto* left = controller->GetBoneTransform(engine::HumanBone::LeftHand);
  auto* right = controller->GetBoneTransform(engine::HumanBone::RightHand);
  // A missing hand bone falls back to the model's position, as a missing animator does.
  if (!left || !right) return transform().position();
  return (left->position() + right->position()) * 0.5f;
}

engine::Transform* HumanAnimation::GetBoneTransform(engine::HumanBone bone) const {
  return controller ? controller->GetBoneTransform(bone) : nullptr;
}

engine::AnimatorStateInfo HumanAnimation::GetAnimatorState() const {
  if (!controller) throw engine::InvalidOperationException("'" + name() + "' has no animator.");
  return controller->GetCurrentAnimatorStateInfo(0);
}

void HumanAnimation::SetAnimatorState(const engine::AnimatorStateInfo& state) {
  if (!controller) throw engine::InvalidOperationException("'" + name() + "' has no animator.");
  // The state may come from another model's animator, so it is played only if layer 0 here has it;
  // normalizedTime resumes it at the same progress.
  if (controller->HasState(0, state.shortNameHash))
    controller->Play(state.shortNameHash, 0, state.normalizedTime);
}

void HumanAnimation::CarryJetpack(Jetpack& newJetpack) {
  auto& t = newJetpack.transform();
  // Parented first with the world pose kept, so the local values read next are its present pose in
  // this model's space. Without a worn jetpack they stay the targets, and it hops in place.
  t.SetParent(&transform(), true);
  engine::Vec3 position = t.localPosition();
  engine::Quat rotation = t.localRotation();
  engine::Vec3 scale = t.localScale();
  if (jetpack) {
    const auto& worn = jetpack->transform();
    // The worn jetpack may hang deeper in the hierarchy, so its world pose is converted to this
    // model's space, in which the tweens run.
    position = transform().InverseTransformPoint(worn.position());
    rotation = engine::math::LookRotation(transform().InverseTransformDirection(worn.forward()),
                                          engine::math::Up);
    scale = worn.localScale();
  }
  engine::Ref<HumanAnimation> self(this);
  engine::Ref<Jetpack> flying(newJetpack);
  auto sequence = tw::MakeSequence(scene());
  sequence.Append(tw::DOLocalJump(t, position, 3.0f, 1, 0.55f).SetEase(tw::Ease::Linear))
      .Join(tw::DOLocalRotateQuaternion(t, rotation, 0.55f).SetEase(tw::Ease::Linear))
      .Join(tw::DOScale(t, scale, 0.55f).SetEase(tw::Ease::InQuart))
      .SetLink(gameObject())
      .OnComplete([self, flying] {
        if (!self || !flying) return;
        // Hidden in the same callback that shows the worn one with its grade, so the two are not
        // seen together.
        flying->gameObject().SetActive(false);
        self->SetJetpackVisibility(true, flying->GetGrade());
        Sound::PlaySE(SE::Item3, false, false);
      });
}
