// Store::FactoryShopState: the saved state of the factory shop; no fields of its own.
#pragma once

#include "data/store/BaseContributableState.h"

namespace Store {

struct FactoryShopState : BaseContributableState {};
ENGINE_JSON_FIELDS_DERIVED(FactoryShopState, BaseContributableState)

}  // namespace Store
