// Store::OilJackState: the saved state of the oil jack; no fields of its own.
#pragma once

#include "data/store/BaseFactoryState.h"

namespace Store {

struct OilJackState : BaseFactoryState {};
ENGINE_JSON_FIELDS_DERIVED(OilJackState, BaseFactoryState)

}  // namespace Store
