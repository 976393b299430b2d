/*
 * Passes a change of working state on to the animator, ignoring repeats, so it can be called every
 * frame.
 */
#include "production/OilChangerModel.h"

#include "engine/anim/Animator.h"

void OilChangerModel::Start() {
  _isWorking = false;
  if (animator) animator->SetEnabled(false);
}

void OilChangerModel::SetIsWorking(bool isWorking) {
  if (isWorking == _isWorking) return;
  _isWorking = isWorking;
  if (animator) animator->SetEnabled(isWorking);
}
