// ItemInterval: the spacing between neighbouring items of one kind in a pile, in local units of
// the pile's parent; a pile position is Get(kind, column, layer, row).
#pragma once

#include "data/ItemType.h"
#include "engine/math/Math.h"

class ItemInterval {
 public:
  // The kind's spacing scaled component by component by (x, y, z).
  static engine::Vec3 Get(ItemType itemType, float x, float y, float z);
  static engine::Vec3 Get(ItemType itemType, const engine::Vec3& count);
  // The kind's spacing itself; zero for kinds that are never piled.
  static engine::Vec3 Get(ItemType itemType);
};
