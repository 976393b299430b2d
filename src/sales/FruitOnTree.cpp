/*
 * A tree fruit's state is kept in IsMature, IsDropped and its collider, which FruitTree reads and
 * changes too. The tree drops a fruit that is ripe and not yet dropped; Mow then hides it, and
 * after the growing period hands it to SpawnFruit to be hung up and grows its model again.
 */
#include "sales/FruitOnTree.h"

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "sales/FruitTree.h"
#include "sales/RealMowingEffect.h"

namespace tw = engine::tween;

void FruitOnTree::Awake() {
  _collider = GetComponent<engine::Collider>();
  // A hanging fruit must not be harvestable; the tree turns the collider on when the fruit lands.
  DisableCollider();
  _realMowingEffect = GetComponent<RealMowingEffect>();
  if (!ItemTypeExtension::IsTreeFruit(itemType))
    throw engine::InvalidOperationException(ItemTypeError);
}

void FruitOnTree::EnableCollider() {
  if (auto* c = _collider.Get()) c->SetEnabled(true);
}

void FruitOnTree::DisableCollider() {
  if (auto* c = _collider.Get()) c->SetEnabled(false);
}

bool FruitOnTree::ColliderIsEnabled() const {
  const auto* c = _collider.Get();
  return c && c->enabled();
}

void FruitOnTree::SetBelongsToTree(FruitTree& tree) {
  if (_belongsToTree) throw engine::InvalidOperationException(TreeSetTwiceMessage);
  _belongsToTree = &tree;
}

void FruitOnTree::Mow() {
  DisableCollider();
  if (matureModel) matureModel->SetActive(false);
  if (auto* effect = _realMowingEffect.Get())
    effect->Play(transform().position() + engine::Vec3(0.0f, 0.45f, 0.0f));
  // While this is false, the tree's drop timers pass the fruit over.
  IsMature = false;
  IsDropped = false;
  engine::Ref<FruitOnTree> self(this);
  scene().scheduler().Invoke(*this, MasterData::Constants().treeFruitsGrowingPeriod, [self] {
    FruitOnTree* fruit = self.Get();
    if (!fruit) return;
    fruit->IsMature = false;
    fruit->IsDropped = false;
    // Hung up while the model is still hidden, so the jump from the ground to the branch is not
    // seen.
    if (auto* tree = fruit->_belongsToTree.Get()) tree->SpawnFruit(*fruit);
    engine::GameObject* model = fruit->matureModel.Get();
    // Without a model there is no tween whose end could ripen the fruit, so it ripens here;
    // otherwise it would never fall again.
    if (!model) {
      fruit->IsMature = true;
      return;
    }
    model->SetActive(true);
    auto& t = model->transform();
    t.SetLocalScale(engine::Vec3(0.01f));
    tw::DOScale(t, 1.0f, 0.5f)
        .SetEase(tw::Ease::InOutSine)
        .SetLink(fruit->gameObject())
        .OnComplete([self] {
          if (auto* ripe = self.Get()) {
            ripe->IsMature = true;
            ripe->IsDropped = false;
          }
        });
  });
}
