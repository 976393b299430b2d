// InitialWheatPackages: a pyramid of ten red oil packages laid out on the field when the idle
// phase begins, so there is oil to pick up before the jack has made any.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class IdleGameRegistry;

class InitialWheatPackages : public engine::Behaviour {
 public:
  static constexpr int Count = 10;

  // The step between neighbouring packages: x per half column, y per row, in this object's
  // space. (0.15, 0.25) suits packages a third of a unit wide; a field with larger canisters
  // widens it so that the pyramid still shows.
  engine::Vec2 cellSize{0.15f, 0.25f};

 protected:
  void Start() override;

 private:
  engine::Ref<IdleGameRegistry> _idleGame;  // taken when it starts
};
