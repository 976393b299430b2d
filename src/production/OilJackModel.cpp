/*
 * Drives the pump's animated parts as one group and can copy their phase between models. The state
 * list is matched to the parts by index, so both models need the same number of parts in the same
 * order.
 */
#include "production/OilJackModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"

namespace {
const int IsActiveId = engine::Animator::StringToHash("Is Active");
}

void OilJackModel::Start() {
  _isWorking = false;
  for (auto& a : animators)
    if (a) a->SetEnabled(false);
}

void OilJackModel::SetIsWorking(bool isWorking) {
  if (isWorking == _isWorking) return;
  _isWorking = isWorking;
  for (auto& a : animators) {
    if (!a) continue;
    if (isWorking) a->SetEnabled(true);  // once running, a part keeps its controller on
    a->SetBool(IsActiveId, isWorking);
  }
}

std::vector<engine::AnimatorStateInfo> OilJackModel::GetAnimatorState() const {
  std::vector<engine::AnimatorStateInfo> states;
  // An unset part still adds a default entry, so the later indexes keep matching.
  for (const auto& a : animators)
    states.push_back(a ? a->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{});
  return states;
}

void OilJackModel::SetAnimatorState(const std::vector<engine::AnimatorStateInfo>& states) {
  if (states.size() != animators.size())
    throw engine::InvalidOperationException(
        "The pump models of two grades have different numbers of animated parts.");
  for (size_t i = 0; i < animators.size(); ++i) {
    auto* a = animators[i].Get();
    // A part whose controller lacks the saved state is left as it is; the others resume at the
    // same fraction of the cycle.
    if (a && a->HasState(0, states[i].shortNameHash))
      a->Play(states[i].shortNameHash, 0, states[i].normalizedTime);
  }
}
