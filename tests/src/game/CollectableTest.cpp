/*
 * Checks that a collectable switches the sphere collider on its own game object, starts without a
 * factory, and accepts the switch when its object has no collider.
 */
#include "game/Collectable.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"

namespace {

TEST(CollectableTest, SwitchesItsPickUpVolume) {
  engine::Scene scene;
  auto& item = scene.CreateGameObject("RedOil");
  item.SetTag(Collectable::Tag);
  // Held by reference so that the test sees the switch act on this very component.
  auto& collider = item.AddComponent<engine::SphereCollider>();
  auto& collectable = item.AddComponent<Collectable>();
  collectable.itemType = ItemType::Wheat;
  EXPECT_EQ(collectable.GetItemType(), ItemType::Wheat);
  EXPECT_EQ(collectable.BelongsToFactory(), nullptr);

  collectable.DisableCollider();
  EXPECT_FALSE(collider.enabled());
  collectable.EnableCollider();
  EXPECT_TRUE(collider.enabled());

  auto& bare = scene.CreateGameObject("NoCollider").AddComponent<Collectable>();
  bare.DisableCollider();  // nothing to switch: no effect
}

}  // namespace
