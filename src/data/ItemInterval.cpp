/*
 * Scales one spacing shared by Wheat and Flour: (2, 1, 0) gives (3.2, 2.32, 0). Other kinds give
 * zero, so their positions coincide.
 */
#include "data/ItemInterval.h"

engine::Vec3 ItemInterval::Get(ItemType itemType) {
  switch (itemType) {
    case ItemType::Wheat:
    case ItemType::Flour:
      return {1.6f, 2.32f, 1.6f};
    default:
      return {0.0f, 0.0f, 0.0f};
  }
}

engine::Vec3 ItemInterval::Get(ItemType itemType, float x, float y, float z) {
  return Get(itemType) * engine::Vec3(x, y, z);
}

engine::Vec3 ItemInterval::Get(ItemType itemType, const engine::Vec3& count) {
  return Get(itemType) * count;
}
