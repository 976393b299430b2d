// FactorySourceReceiver: the trigger volume in front of a machine (tag "FactorySourceReceiver")
// where the player hands in sources for one slot of a factory.
#pragma once

#include "contribution/IReceiver.h"
#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Collectable;
class FactoryController;
class IdleGameRegistry;

class FactorySourceReceiver : public engine::Behaviour, public IReceiver {
 public:
  static constexpr const char* Tag = "FactorySourceReceiver";

  engine::Ref<FactoryController> factoryController;  // the controller it feeds
  int receiverIndex = 0;                             // the source slot it feeds

  // The slot's kind; None for a slot that does not exist.
  ItemType GetItemType() const;
  bool CanReceiveSource() const;
  // Hands a source in (a new one of the slot's kind when source is null).
  void ReceiveSourceFromPlayer(Collectable* source);
  // Takes one unit of the slot's kind while the slot has room and the contributor holds one.
  void OnContributorStay(IContributor& contributor) override;

 protected:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<IdleGameRegistry> _idleGame;  // taken each time the object is enabled
};
