// Store::DirectSalesTableState: the saved state of one direct-sales table.
#pragma once

#include "data/store/BaseContributableState.h"

namespace Store {

struct DirectSalesTableState : BaseContributableState {
  bool isActive = false;  // the table is open

  bool operator==(const DirectSalesTableState&) const = default;
};
ENGINE_JSON_FIELDS_DERIVED(DirectSalesTableState, BaseContributableState, isActive)

}  // namespace Store
