// Store::BaseFactoryState: the saved state of a producing facility (its grade fields first).
#pragma once

#include "data/store/BaseContributableState.h"
#include "data/store/Stock.h"

namespace Store {

struct BaseFactoryState : BaseContributableState {
  bool isActive = false;  // the facility is built and working
  Stock stock;            // what it holds now

  bool operator==(const BaseFactoryState&) const = default;
};
ENGINE_JSON_FIELDS_DERIVED(BaseFactoryState, BaseContributableState, isActive, stock)

}  // namespace Store
