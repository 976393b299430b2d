// Store::PlayerShopState: the saved state of the player shop; no fields of its own.
#pragma once

#include "data/store/BaseContributableState.h"

namespace Store {

struct PlayerShopState : BaseContributableState {};
ENGINE_JSON_FIELDS_DERIVED(PlayerShopState, BaseContributableState)

}  // namespace Store
