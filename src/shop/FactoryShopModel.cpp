/*
 * Shows one clerk model out of four, chosen by the human variant that the registry reports at
 * start. ShowClerkOf hides all the clerks first and then activates the match, so repeated calls
 * never leave two showing.
 */
#include "shop/FactoryShopModel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/IdleGameRegistry.h"

void FactoryShopModel::Start() {
  ShowClerkOf(IdleGameRegistry::GetCurrentHumanVariant());
}

void FactoryShopModel::ShowClerkOf(HumanVariant variant) {
  for (auto* clerk : {clerkModel.Get(), clerkModelVariant1.Get(), clerkModelVariant2.Get(),
                      clerkModelVariant3.Get()})
    if (clerk) clerk->SetActive(false);
  // Stays null when the variant's reference is empty; then no clerk is shown and nothing is
  // thrown.
  engine::GameObject* shown = nullptr;
  switch (variant) {
    case HumanVariant::Default:
      shown = clerkModel.Get();
      break;
    case HumanVariant::Variant1JobCharacters:
      shown = clerkModelVariant1.Get();
      break;
    case HumanVariant::Variant2PolyFarm:
      shown = clerkModelVariant2.Get();
      break;
    case HumanVariant::Variant3CartoonPeople:
      shown = clerkModelVariant3.Get();
      break;
    default:
      throw engine::ArgumentOutOfRangeException("variant");
  }
  if (shown) shown->SetActive(true);
}
