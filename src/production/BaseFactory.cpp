/*
 * Decides whether a factory counts as unlocked; a missing record means no.
 */
#include "production/BaseFactory.h"

#include "engine/core/GameObject.h"

bool BaseFactory::IsUnlocked() const {
  const auto* state = State();
  return gameObject().activeSelf() && state && state->isActive && state->grade > 0;
}
