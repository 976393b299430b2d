// StateSignboard: a holder of sign objects — the signs of a facility's states and the signs of
// the donuts it deals in — for the scene to show and hide; it has no behaviour of its own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StateSignboard : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> states;      // one sign per state
  std::vector<engine::Ref<engine::GameObject>> donutSigns;  // one sign per donut
};
