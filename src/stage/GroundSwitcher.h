// GroundSwitcher: shows the ground colour that the master data gives the saved stage — one of
// five authored objects, the others switched off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GroundSwitcher : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> yellowGreen;  // StageGround::YellowGreen
  engine::Ref<engine::GameObject> lightBlue;    // StageGround::LightBlue
  engine::Ref<engine::GameObject> orangePink;   // StageGround::OrangePink
  engine::Ref<engine::GameObject> mint;         // StageGround::Mint
  engine::Ref<engine::GameObject> pink;         // StageGround::Pink

 protected:
  // Switches every ground off and the stage's on; a ground outside the five is an
  // ArgumentOutOfRangeException("groundOfStage").
  void Start() override;
};
