// PlayerShopModel: the display models on the player shop's plinth, one per player grade on sale;
// the shop shows the one of the row it offers. Both are hidden when the component starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayerShopModel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> playerSpeedGrade2Model;  // offered with player grade 1
  engine::Ref<engine::GameObject> playerSpeedGrade3Model;  // offered with player grade 2

  void HideAll();

 protected:
  void Start() override { HideAll(); }
};
