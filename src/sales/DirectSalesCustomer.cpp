/*
 * Passes a customer's walk, eating, cheer and idle choice on to its animator, and does nothing
 * when there is no animator.
 */
#include "sales/DirectSalesCustomer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

void DirectSalesCustomer::OnEnable() {
  if (auto* a = animator.Get()) a->SetInteger(IdleAnimationNumber, scene().random().Range(1, 3));
}

void DirectSalesCustomer::PlayHappyMotion() {
  SetIsWalking(false);
  // The upper bound is exclusive, so the index is 0, 1 or 2.
  if (auto* a = animator.Get()) a->SetTrigger(HappyTriggers[scene().random().Range(0, 3)]);
}

void DirectSalesCustomer::SetIsWalking(bool isWalking) {
  if (auto* a = animator.Get()) a->SetBool(IsWalking, isWalking);
}

void DirectSalesCustomer::SetIsEating(bool isEating) {
  if (auto* a = animator.Get()) a->SetBool(IsEating, isEating);
}
