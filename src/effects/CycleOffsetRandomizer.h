// CycleOffsetRandomizer: a state behaviour for looping animation states: whenever an animator
// enters the state that carries it, the animator's "Random Cycle Offset" gets a uniform random
// value in [0, 1], so characters playing the same loop are out of step.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"

class CycleOffsetRandomizer final : public engine::StateMachineBehaviour {
 public:
  // The parameter id of "Random Cycle Offset".
  static inline const int RandomCycleOffsetHash =
      engine::Animator::StringToHash("Random Cycle Offset");

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                    int layerIndex) override;
};
