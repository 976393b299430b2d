/*
 * Returns a state by position, throwing before any read outside the list.
 */
#include "data/UnitedStates.h"

#include "engine/core/Errors.h"

const State& UnitedStates::Get(int index) {
  if (index < 0 || index >= Count) throw engine::ArgumentOutOfRangeException("index");
  return All[static_cast<size_t>(index)];
}
