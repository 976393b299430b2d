// FruitOnGarden: a fruit growing on the ground of a fruit plot. Harvested, it vanishes, shows
// an immature sprout after half its growing period, ripens 0.5 s before the period ends and can
// be harvested again when it is over.
#pragma once

#include "engine/core/Object.h"
#include "sales/BaseFruit.h"

namespace engine {
class Collider;
}
class RealMowingEffect;

class FruitOnGarden : public BaseFruit {
 public:
  static constexpr float PlacementJitter = 0.15f;  // radius of its random shift at start

  engine::Ref<engine::GameObject> matureModel;    // the ripe fruit
  engine::Ref<engine::GameObject> immatureModel;  // the sprout while it grows

  bool IsTreeFruit() const override { return false; }
  bool IsGardenFruit() const override { return true; }
  void Mow() override;
  // The collider is on: the fruit can be harvested.
  bool IsHarvestable() const;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Collider> _collider;          // its harvest volume
  engine::Ref<RealMowingEffect> _realMowingEffect;  // the harvest's ear
};
