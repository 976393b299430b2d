/*
 * Turns trigger names into ids once, at construction, so that entering the state only has to reset
 * by id.
 */
#include "engine/anim/ResetTriggersOnEnter.h"

#include "engine/anim/Animator.h"

namespace engine {

ResetTriggersOnEnter::ResetTriggersOnEnter(std::vector<std::string_view> triggers) {
  for (std::string_view t : triggers)
    triggers_.push_back(Animator::StringToHash(t));
}

void ResetTriggersOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // Triggers that this animator's controller does not define are skipped, so one list can serve
  // different controllers.
  for (int id : triggers_)
    if (animator.HasParameter(id)) animator.ResetTrigger(id);
}

}  // namespace engine
