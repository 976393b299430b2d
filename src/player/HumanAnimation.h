// HumanAnimation: the one place that drives a humanoid model's animator — speed, carrying,
// flying, jump, land, stand by, tumble — and that switches the jetpack worn on its back.
#pragma once

#include <functional>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
}
class Jetpack;

class HumanAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> controller;  // the model's animator, may be absent
  engine::Ref<Jetpack> jetpack;              // the jetpack worn on this model's back, may be absent

  void Standby();
  // Passes the speed on as "Speed" unless it is about the same as last time.
  void SetSqrSpeed(float sqrSpeed);
  void SetWalkingSpeedMultiplier(float value);
  void SetIsHandCarrying(bool value);
  void SetIsFlying(bool value);
  void Jump();
  void Land();
  // "Is Tumbling" for timeToRecovery seconds, then onComplete (never without an animator).
  void Tumble(float timeToRecovery, std::function<void()> onComplete);
  // Shows or hides the worn jetpack; a grade of 0 or more also sets its model.
  void SetJetpackVisibility(bool isVisible, int grade);
  void SetJetEmission(bool isEnabled);
  // Midpoint of the two hand bones; the model's position without an animator.
  engine::Vec3 GetPositionBetweenHands() const;
  engine::Transform* GetBoneTransform(engine::HumanBone bone) const;
  // Layer 0's state; InvalidOperationException without an animator.
  engine::AnimatorStateInfo GetAnimatorState() const;
  void SetAnimatorState(const engine::AnimatorStateInfo& state);
  // The shop's jetpack hops onto the back and becomes the worn one.
  void CarryJetpack(Jetpack& newJetpack);

  float sqrSpeed() const { return _sqrSpeed; }

 private:
  float _sqrSpeed = 0.0f;  // the squared speed last passed on
};
