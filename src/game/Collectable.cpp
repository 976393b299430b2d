/*
 * Both public switches go through one helper, which sets the collider's enabled flag and does
 * nothing without a collider.
 */
#include "game/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void Collectable::EnableCollider() {
  SetColliderEnabled(true);
}

void Collectable::DisableCollider() {
  SetColliderEnabled(false);
}

void Collectable::SetColliderEnabled(bool value) {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(value);
}
