// ItemPrefabs: the item templates of the idle field — red and yellow oil canisters (a cylinder
// with a cap and a handle) and the brown waste lump. Each is tagged "Collectable", carries its
// Collectable kind and a trigger sphere as its pick-up volume.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Prefab.h"

namespace content {

// The look and the pick-up volume of a canister, in world units at scale 1.
struct CanisterTuning {
  float radius = 0.6f;        // body radius (the piles space canisters 1.6 apart)
  float height = 1.5f;        // body height, standing
  float capRadius = 0.22f;    // the screw cap on top
  float capHeight = 0.22f;    // its height
  float pickUpRadius = 0.9f;  // trigger sphere around the body's centre
};

// A red (Wheat) or yellow (Flour) canister.
engine::PrefabRef CanisterPrefab(ItemType kind, const CanisterTuning& tuning = {});
// The waste item (Unchi): a brown lump of three spheres.
engine::PrefabRef WastePrefab();

}  // namespace content
