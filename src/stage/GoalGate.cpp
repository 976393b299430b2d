/*
 * Tweens a pole between two rolls; _isOpen records the last request, not where the pole is.
 */
#include "stage/GoalGate.h"

#include "engine/tween/Tweening.h"

namespace tw = engine::tween;

void GoalGate::Open() {
  // A caller may ask every frame: a repeat returns here and does not restart the swing.
  if (_isOpen) return;
  _isOpen = true;
  SwingTo(OpenAngleZ);
}

void GoalGate::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  SwingTo(0.0f);
}

void GoalGate::SwingTo(float rollZ) {
  if (!pole) return;
  engine::Transform& t = pole->transform();
  tw::TweenManager::Of(scene()).Kill(t);
  tw::DOLocalRotate(t, {0.0f, 0.0f, rollZ}, SwingSeconds).SetEase(tw::Ease::OutQuint);
}
