// Store::WorkerState: the saved state of one worker; no fields of its own.
#pragma once

#include "data/store/BaseFactoryState.h"

namespace Store {

struct WorkerState : BaseFactoryState {};
ENGINE_JSON_FIELDS_DERIVED(WorkerState, BaseFactoryState)

}  // namespace Store
