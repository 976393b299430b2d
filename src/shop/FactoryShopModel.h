// FactoryShopModel: the factory shop's clerk, one model per family of characters; when it starts
// it shows the one of the stage's human variant and hides the others.
#pragma once

#include "data/HumanVariant.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FactoryShopModel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> clerkModel;          // HumanVariant::Default
  engine::Ref<engine::GameObject> clerkModelVariant1;  // Variant1JobCharacters
  engine::Ref<engine::GameObject> clerkModelVariant2;  // Variant2PolyFarm
  engine::Ref<engine::GameObject> clerkModelVariant3;  // Variant3CartoonPeople

  // Shows only the clerk of a variant; a value outside the four is an
  // ArgumentOutOfRangeException("variant") and leaves every clerk hidden.
  void ShowClerkOf(HumanVariant variant);

 protected:
  void Start() override;
};
