#include "production/FactorySourceReceiver.h"

#include "data/Collectable.h"
#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/IdleGameController.h"
#include "production/BaseFactory.h"
#include "production/FactoryController.h"
#include "publishing/GameAnalyticsEventTracker.h"

void FactorySourceReceiver::OnEnable() {
  _idleGame = IdleGameController::Instance();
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
    if (!_idleGame) _idleGame = IdleGameController::Instance();
    if (!_idleGame) return;
    source = &_idleGame->InstantiateCollectable(GetItemType(), &transform(), false);
  }
  factoryController->AddSource(*source, false, false);
  if (factoryController->Factory().IsOilChanger()) {
    auto& store = Store::PermanentStore::Instance();
    store.stats.putToOilChangerCountTotal += 1;
    store.stats.putToOilChangerCountInStage += 1;
    if (store.stats.putToOilChangerCountInStage == 1)
      GameAnalyticsEventTracker::Progress_01_RedPutUU(store.stageIndex);
  }
}

void FactorySourceReceiver::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && factoryController)
    factoryController->OnPlayerEnterReceiveSourceArea();
}

void FactorySourceReceiver::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && factoryController)
    factoryController->OnPlayerExitReceiveSourceArea();
}
