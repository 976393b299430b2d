// ResetTriggersOnEnter: a state behaviour that clears some triggers when its state is entered,
// so a trigger that a caller keeps setting every frame while a motion plays does not linger and
// fire again once the motion is over.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class ResetTriggersOnEnter final : public StateMachineBehaviour {
 public:
  explicit ResetTriggersOnEnter(std::vector<std::string_view> triggers);
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layerIndex) override;

 private:
  std::vector<int> triggers_;  // parameter ids to clear
};

}  // namespace engine
