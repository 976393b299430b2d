/*
 * Passes items from whoever stands in the area to one source slot of a factory. While the
 * contributor stays, the controller is asked for room and the contributor for the slot's kind
 * before a unit changes hands. The controller's cool time sets the pace, so there is no timer
 * here.
 */
#include "production/FactorySourceReceiver.h"

#include "contribution/IContributor.h"
#include "data/Tags.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"
#include "production/BaseFactory.h"
#include "production/FactoryController.h"

void FactorySourceReceiver::OnEnable() {
  _idleGame = IdleGameRegistry::Instance();
}

ItemType FactorySourceReceiver::GetItemType() const {
  if (!factoryController || !factoryController->factory) return ItemType::None;
  const auto& kinds = factoryController->Factory().SourceItemTypes();
  return receiverIndex >= 0 && receiverIndex < static_cast<int>(kinds.size()) ? kinds[receiverIndex]
                                                                              : ItemType::None;
}

bool FactorySourceReceiver::CanReceiveSource() const {
  return factoryController && factoryController->CanAddSource(GetItemType(), 1, false);
}

void FactorySourceReceiver::ReceiveSourceFromPlayer(Collectable* source) {
  if (!factoryController) return;
  if (!source) {
    // The registry may not have existed when this object was enabled, so it is looked up again
    // before giving up.
    if (!_idleGame) _idleGame = IdleGameRegistry::Instance();
    if (!_idleGame) return;
    source = &_idleGame->InstantiateCollectable(GetItemType(), &transform(), false);
  }
  factoryController->AddSource(*source, false, false);
  factoryController->Factory().OnSourceHandedIn();
}

void FactorySourceReceiver::OnContributorStay(IContributor& contributor) {
  const ItemType kind = GetItemType();
  // Both checks must come before PopItem: AddSource returns silently when it refuses, and the
  // popped item would then be in neither place. If PopItem yields null, ReceiveSourceFromPlayer
  // creates a unit of the kind instead.
  if (CanReceiveSource() && contributor.CanPopItem(kind, 1))
    ReceiveSourceFromPlayer(contributor.PopItem(kind));
}

void FactorySourceReceiver::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(PlayerTag) && factoryController)
    factoryController->OnPlayerEnterReceiveSourceArea();
}

void FactorySourceReceiver::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(PlayerTag) && factoryController)
    factoryController->OnPlayerExitReceiveSourceArea();
}
