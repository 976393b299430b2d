/*
 * Turns expand and shrink requests into target scales for the SmoothScaler found on enabling.
 */
#include "ui/ScalingBalloon.h"

#include "engine/core/GameObject.h"
#include "ui/SmoothScaler.h"

void ScalingBalloon::Expand() {
  if (_smoothScaler) _smoothScaler->ScaleTo(BalloonsScaleFactor);
}

void ScalingBalloon::Shrink() {
  if (_smoothScaler) _smoothScaler->ScaleTo(_shrinkRatio * BalloonsScaleFactor);
}

void ScalingBalloon::OnEnable() {
  _smoothScaler = GetComponent<SmoothScaler>();
  // Set without a tween: a ratio of 0.75 starts at 0.75 × 1.0 = 0.75.
  if (_smoothScaler) _smoothScaler->SetScaleImmediately(_shrinkRatio * BalloonsScaleFactor);
}
