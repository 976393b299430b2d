#include "ui/ScalingBalloon.h"

#include "engine/core/GameObject.h"
#include "game/IdleGameController.h"
#include "ui/SmoothScaler.h"

void ScalingBalloon::Expand() {
  if (_smoothScaler) _smoothScaler->ScaleTo(IdleGameController::BalloonsScaleFactor());
}

void ScalingBalloon::Shrink() {
  if (_smoothScaler)
    _smoothScaler->ScaleTo(_shrinkRatio * IdleGameController::BalloonsScaleFactor());
}

void ScalingBalloon::OnEnable() {
  _smoothScaler = GetComponent<SmoothScaler>();
  if (_smoothScaler)
    _smoothScaler->SetScaleImmediately(_shrinkRatio * IdleGameController::BalloonsScaleFactor());
}
