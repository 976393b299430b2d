// ScalingBalloon: a balloon that is small while the player is away and full size while the player
// is in its facility's area, through the SmoothScaler on the same object. The full size is the
// balloons' common scale factor; the rest size is a share of it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SmoothScaler;

class ScalingBalloon : public engine::Behaviour {
 public:
  explicit ScalingBalloon(float shrinkRatio) : _shrinkRatio(shrinkRatio) {}

  // The scale that every balloon (contribution, item count, goal) applies to its full size.
  static constexpr float BalloonsScaleFactor = 1.0f;

  float _shrinkRatio;  // rest size as a share of the full size

  void Expand();
  void Shrink();

 protected:
  // Takes the scaler and starts at the rest size.
  void OnEnable() override;

 private:
  engine::Ref<SmoothScaler> _smoothScaler;  // on the same object
};
