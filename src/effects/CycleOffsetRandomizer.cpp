/*
 * Draws from the scene's random source on each state entry, so re-entering changes the offset.
 */
#include "effects/CycleOffsetRandomizer.h"

#include "engine/core/Scene.h"

void CycleOffsetRandomizer::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo&, int) {
  animator.SetFloat(RandomCycleOffsetHash, animator.scene().random().value());
}
