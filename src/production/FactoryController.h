// FactoryController: paces a factory. It decides when a source may be taken in (a receive cool
// time and the intake capacity, counting units still in flight) and when processing may start
// (the processing cool time and the output capacity), keeps the saved stock counters and shows
// the count balloons and the "output full" indicator.
#pragma once

#include <vector>

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseFactory;
class Collectable;
class ItemCountBalloon;

class FactoryController : public engine::Behaviour {
 public:
  static constexpr float RECEIVE_COOL_TIME = 0.05f;  // minimum time between two accepted sources

  engine::Ref<BaseFactory> factory;                                // the paced factory
  engine::Ref<engine::GameObject> distributionIsFullUI;            // shown while the output is full
  std::vector<engine::Ref<ItemCountBalloon>> sourceCountBalloons;  // one per source slot

  BaseFactory& Factory() const { return *factory; }
  bool CanAddSource(ItemType itemType, int count, bool ignoreCoolTime) const;
  void AddSource(Collectable& source, bool skipMotion, bool skipSound);
  bool CanMoveSourceToDistribution(bool forceMove) const;
  void MoveSourceToDistribution(bool force);
  void OnPlayerEnterReceiveSourceArea();
  void OnPlayerExitReceiveSourceArea();
  void UpdateUI();
  // Catches the factory up with time that passed while it was not running.
  void ForceAdvanceTime(float deltaTime);

  int receivingCount() const { return _receivingCount; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The idle phase is running and the stage is not cleared.
  static bool IdleGameIsRunning();

  float _receiveTimeout = 0.0f;     // a source is accepted only at or below 0
  int _receivingCount = 0;          // accepted sources still flying into the machine
  float _processingTimeout = 0.0f;  // processing may start only at or below 0
};
