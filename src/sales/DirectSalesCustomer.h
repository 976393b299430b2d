// DirectSalesCustomer: one customer of the direct-sales yard — the animation switches of its
// walk, its eating and its cheer when the order is complete.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class DirectSalesCustomer : public engine::Behaviour {
 public:
  static constexpr const char* IsWalking = "Is Walking";  // animator parameters
  static constexpr const char* IsEating = "Is Eating";
  static constexpr const char* IdleAnimationNumber = "Idle Animation Number";
  static constexpr const char* HappyTriggers[3] = {"Happy 1", "Happy 2", "Happy 3"};

  engine::Ref<engine::Animator> animator;  // the customer's animator

  // Stops walking and fires one of the three cheers, chosen uniformly.
  void PlayHappyMotion();
  void SetIsWalking(bool isWalking);
  void SetIsEating(bool isEating);

 protected:
  // Picks idle motion 1 or 2, uniformly.
  void OnEnable() override;
};
