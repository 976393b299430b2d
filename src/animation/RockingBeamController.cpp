/*
 * Builds a two-state controller that one bool starts and stops; the beam's sine and the crank's
 * steady turn come from the same cycle time, so the two stay in step.
 */
#include "animation/RockingBeamController.h"

#include <cmath>

#include "engine/anim/Animator.h"

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::Pose;
namespace math = engine::math;

std::shared_ptr<AnimatorController> RockingBeamController::Build(const RockingBeamSettings& s) {
  using C = AnimatorCondition;
  auto c = std::make_shared<AnimatorController>("Rocking Beam");
  c->SetBoneCount(2);
  c->AddBool("Is Active");
  // Has no pose function, so nothing here moves the parts while idle.
  c->AddState("Idle", 1.0f, true);
  const float rock = s.rockDegrees;
  c->AddState("Working", s.cycleSeconds, true, [rock](const Animator&, float t, Pose& p) {
    const float turn = t * 2.0f * math::kPi;
    p.SetRotation(Beam, rock * std::sin(turn), 0.0f, 0.0f);
    // 360 degrees is the same position as 0, so the loop closes without a jump.
    p.SetRotation(Crank, t * 360.0f, 0.0f, 0.0f);
  });
  c->AddTransition("Idle", "Working", {C::If("Is Active")}).duration = s.fadeSeconds;
  c->AddTransition("Working", "Idle", {C::IfNot("Is Active")}).duration = s.fadeSeconds;
  return c;
}
