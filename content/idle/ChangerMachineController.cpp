/*
 * Builds a two-bone controller whose single looping state computes the pose directly from the
 * cycle's phase t, without keyframes.
 */
#include "content/idle/ChangerMachineController.h"

#include <cmath>

#include "engine/anim/Pose.h"
#include "engine/math/Math.h"

namespace content {

std::shared_ptr<engine::AnimatorController> ChangerMachineController::Build(
    const ChangerMotionSettings& s) {
  auto c = std::make_shared<engine::AnimatorController>("Oil Changer");
  c->SetBoneCount(2);
  const float press = s.pressDegrees;
  c->AddState("Running", s.cycleSeconds, true,
              [press](const engine::Animator&, float t, engine::Pose& p) {
                p.SetRotation(Rollers, t * 360.0f, 0.0f, 0.0f);
                // With a 14 degree swing, t = 0.25 gives +14, 0.5 gives 0 and 0.75 gives -14, so
                // the loop closes smoothly.
                p.SetRotation(Press, press * std::sin(t * 2.0f * engine::math::kPi), 0.0f, 0.0f);
              });
  return c;
}

}  // namespace content
