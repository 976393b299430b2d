// OilJackModel: the pump model of one oil jack grade. Its animated parts stand still until the
// jack first works, then rock on "Is Active".
#pragma once

#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class OilJackModel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animator>> animators;  // the animated parts of the model

  void SetIsWorking(bool isWorking);
  // The layer-0 state of each animated part, in list order.
  std::vector<engine::AnimatorStateInfo> GetAnimatorState() const;
  // Plays each part from a saved state; InvalidOperationException when the counts differ.
  void SetAnimatorState(const std::vector<engine::AnimatorStateInfo>& states);
  bool isWorking() const { return _isWorking; }

 protected:
  void Start() override;

 private:
  bool _isWorking = false;  // the state last passed on
};
