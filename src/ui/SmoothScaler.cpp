/*
 * Keeps a single scale tween per object and replaces it on request.
 */
#include "ui/SmoothScaler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void SmoothScaler::ScaleTo(float r) {
  // Killed first, so that two tweens don't write the same scale.
  _scaleTween.Kill();
  _scaleTween = engine::tween::DOScale(transform(), engine::Vec3(r), 0.2f)
                    .SetEase(engine::tween::Ease::InOutSine)
                    .SetLink(gameObject());
}

void SmoothScaler::SetScaleImmediately(float r) {
  _scaleTween.Kill();
  transform().SetLocalScale(engine::Vec3(r));
}
