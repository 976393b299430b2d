// Store::OilJackState: the saved state of the oil jack; no fields of its own.
#pragma once

#include "data/store/BaseFactoryState.h"

namespace Store {

struct OilJackState : BaseFactoryState {};
OILJET_JSON_FIELDS_DERIVED(OilJackState, BaseFactoryState)

}  // namespace Store
