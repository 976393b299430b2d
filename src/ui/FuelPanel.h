// FuelPanel: the fuel gauge. usageImage covers the used share of the gauge through its vertical
// scale; each frame the shown share moves smoothly towards the rate last given (the gap shrinks
// to 40 % every 0.1 s), and an empty tank snaps to fully used once it is close.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace UI {

class FuelPanel : public engine::Behaviour {
 public:
  static constexpr float ApproachCoefficient = 0.6f;  // share of the gap closed per ApproachTime
  static constexpr float ApproachTime = 0.1f;         // seconds
  static constexpr float EmptySnap = 0.01f;           // an empty tank shown below this is empty

  engine::Ref<engine::ui::Image> usageImage;  // its vertical scale is the share used

  // The rate to show, clamped into 0..1 (1 is full).
  void UpdateRate(float rate);
  float Rate() const { return _rate; }

 protected:
  void Update() override;

 private:
  float _rate = 1.0f;  // the target rate; full until told otherwise
};

}  // namespace UI
