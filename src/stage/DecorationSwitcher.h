// DecorationSwitcher: shows the scenery set that the master data gives the saved stage — one of
// four authored objects, the others switched off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DecorationSwitcher : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> desert;  // StageDecoration::Desert
  engine::Ref<engine::GameObject> forest;  // StageDecoration::Forest
  engine::Ref<engine::GameObject> ocean;   // StageDecoration::Ocean
  engine::Ref<engine::GameObject> snow;    // StageDecoration::Snow

 protected:
  // Switches every set off and the stage's on; a decoration outside the four is an
  // ArgumentOutOfRangeException("decorationOfStage").
  void Start() override;
};
