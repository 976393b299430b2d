// Collectable: an item lying in the world (tag "Collectable", one collider as its pick-up volume):
// its kind and the facility whose output pile holds it, if any.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseFactory;

class Collectable : public engine::Component {
 public:
  static constexpr const char* Tag = "Collectable";  // the scene tag of every item object

  ItemType itemType = ItemType::None;  // set on the item's template when it is authored

  ItemType GetItemType() const { return itemType; }
  // The facility whose output pile holds the item, or nullptr (also once it is destroyed).
  BaseFactory* BelongsToFactory() const { return belongsToFactory_.Get(); }
  void SetBelongsToFactory(engine::Ref<BaseFactory> factory) { belongsToFactory_ = factory; }

  // The pick-up volume: on while the item waits to be picked up, off while carried or in a machine.
  void EnableCollider();
  void DisableCollider();

 private:
  void SetColliderEnabled(bool value);

  engine::Ref<BaseFactory> belongsToFactory_;  // the owning facility, may be empty
};
