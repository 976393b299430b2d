// Store::OilChangerState: the saved state of the oil changer; no fields of its own.
#pragma once

#include "data/store/BaseFactoryState.h"

namespace Store {

struct OilChangerState : BaseFactoryState {};
ENGINE_JSON_FIELDS_DERIVED(OilChangerState, BaseFactoryState)

}  // namespace Store
