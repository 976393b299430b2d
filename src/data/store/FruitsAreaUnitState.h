// Store::FruitsAreaUnitState: the saved state of one unit of a fruit area; no fields of its own.
#pragma once

#include "data/store/BaseContributableState.h"

namespace Store {

struct FruitsAreaUnitState : BaseContributableState {};
ENGINE_JSON_FIELDS_DERIVED(FruitsAreaUnitState, BaseContributableState)

}  // namespace Store
