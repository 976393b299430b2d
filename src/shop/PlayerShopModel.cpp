/*
 * Switches off both display models, skipping any reference that is empty.
 */
#include "shop/PlayerShopModel.h"

#include "engine/core/GameObject.h"

void PlayerShopModel::HideAll() {
  for (auto* m : {playerSpeedGrade2Model.Get(), playerSpeedGrade3Model.Get()})
    if (m) m->SetActive(false);
}
