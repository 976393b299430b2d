// InitialWheatPackages: a pyramid of ten red oil packages laid out on the field when the idle
// phase begins, so there is oil to pick up before the jack has made any.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IdleGameRegistry;

class InitialWheatPackages : public engine::Behaviour {
 public:
  static constexpr int Count = 10;

 protected:
  void Start() override;

 private:
  engine::Ref<IdleGameRegistry> _idleGame;  // taken when it starts
};
