// Store::DonutsFactoryState: the saved state of one donut factory; no fields of its own.
#pragma once

#include "data/store/BaseFactoryState.h"

namespace Store {

struct DonutsFactoryState : BaseFactoryState {};
ENGINE_JSON_FIELDS_DERIVED(DonutsFactoryState, BaseFactoryState)

}  // namespace Store
