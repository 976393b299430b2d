// FruitOnTree: a fruit hanging on a fruit tree. Shaken down it lies on the ground with its
// collider on; harvested there it vanishes, hangs on the tree again after its growing period and
// ripens over the next 0.5 s.
#pragma once

#include "engine/core/Object.h"
#include "sales/BaseFruit.h"

namespace engine {
class Collider;
}
class FruitTree;
class RealMowingEffect;

class FruitOnTree : public BaseFruit {
 public:
  static constexpr const char* ItemTypeError = "FruitOnTree の itemType が不正です";
  static constexpr const char* TreeSetTwiceMessage = "Fruit の所属する木を複数回設定しました";

  engine::Ref<engine::GameObject> matureModel;  // the ripe fruit

  bool IsTreeFruit() const override { return true; }
  bool IsGardenFruit() const override { return false; }
  void Mow() override;
  void EnableCollider();
  void DisableCollider();
  bool ColliderIsEnabled() const;
  // Once; a second setting is an InvalidOperationException.
  void SetBelongsToTree(FruitTree& tree);
  FruitTree* BelongsToTree() const { return _belongsToTree.Get(); }

  bool IsMature = true;    // ripe on the tree
  bool IsDropped = false;  // lies on the ground
  int FruitIndex = 0;      // its place in its tree's fruits

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Collider> _collider;          // its harvest volume
  engine::Ref<RealMowingEffect> _realMowingEffect;  // the harvest's ear
  engine::Ref<FruitTree> _belongsToTree;            // set once
};
