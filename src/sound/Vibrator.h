// Vibrator: shakes its object back and forth along a horizontal direction while it is enabled
// (a working machine hums). Unrelated to device haptics. Needs the scene's tween manager.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

class Vibrator : public engine::Behaviour {
 public:
  float interval = 0.2f;         // seconds of one shake (there and back)
  float distance = 0.08f;        // length of the shake's path
  float moveAngleOffset = 0.0f;  // degrees about the up axis added to the shake's direction

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::tween::Tween _vibrationTween;  // the running shake
  engine::Vec3 _initialPosition{0.0f};   // the local position at creation
};
