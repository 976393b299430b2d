// SmoothScaler: grows or shrinks its object to a uniform scale over 0.2 s (in-out sine); a new
// request replaces the running one.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class SmoothScaler : public engine::Behaviour {
 public:
  void ScaleTo(float scaleRatio);
  // Sets the scale at once, dropping a running change.
  void SetScaleImmediately(float scaleRatio);

 private:
  engine::tween::Tween _scaleTween;  // the running scale change
};
