// Store::GardenUnitState: the saved state of one garden unit; no fields of its own.
#pragma once

#include "data/store/BaseContributableState.h"

namespace Store {

struct GardenUnitState : BaseContributableState {};
ENGINE_JSON_FIELDS_DERIVED(GardenUnitState, BaseContributableState)

}  // namespace Store
