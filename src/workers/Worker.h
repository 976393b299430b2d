// Worker: a character that carries yellow oil from the oil changer's output pile to the donut
// factories without the player. It walks with a navigation agent, chooses where to go at most
// every 0.2 s (the mill while a factory needs oil and its hands have room, the nearest factory
// that can take what it carries, else its idle spot), picks units up one at a time, carries a
// small stack between its hands and hands each unit to a factory through its controller.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class NavAgent;
}
class DonutsFactory;
class HumanAnimation;
class IdleGameRegistry;
class WorkerController;

class Worker : public engine::Behaviour {
 public:
  static constexpr float DETERMINING_DESTINATION_INTERVAL = 0.2f;  // between two choices
  static constexpr float PICKING_UP_INTERVAL = 0.05f;              // between two pick-ups
  static constexpr float CHECKING_MILL_STOCK_INTERVAL = 0.4f;      // after an empty mill pile
  static constexpr float ArrivalDistance = 0.2f;                   // closer than this is arrived
  static constexpr float MillQueueSpacing = 0.8f;    // workers side by side at the mill
  static constexpr float PickUpSeconds = 0.15f;      // a unit's move into the hands
  static constexpr float CarriedScale = 0.7f;        // a carried unit's scale
  static constexpr float CarriedLayerHeight = 0.2f;  // between carried units
  static constexpr float HandsForwardOffset = 0.1f;  // the stack sits this far before the hands

  engine::Ref<engine::NavAgent> workerAgent;            // moves the worker (its body)
  engine::Ref<engine::Transform> workerFlourContainer;  // parent of the carried units
  engine::Ref<HumanAnimation> modelDefault;             // the model of each human variant
  engine::Ref<HumanAnimation> modelVariant1;            // Variant1JobCharacters
  engine::Ref<HumanAnimation> modelVariant2;            // Variant2PolyFarm
  engine::Ref<HumanAnimation> modelVariant3;            // Variant3CartoonPeople

  void SetController(WorkerController& controller) { _controller = &controller; }
  void SetWorkerIndex(int workerIndex) { _workerIndex = workerIndex; }

  int WorkerIndex() const { return _workerIndex; }
  int CarryingCount() const { return _carryingCount; }
  int DestinationFactoryIndex() const { return _destinationFactoryIndex; }
  bool DestinationIsMill() const { return _destinationIsMill; }
  HumanAnimation* ActiveModel() const { return _activeModel.Get(); }
  // Where the worker would go now and which factory that is (-1: the mill or the idle spot).
  std::pair<engine::Vec3, int> ChoosePreferredDestination() const;
  // Whether factory (by its place in the idle controller's list) needs more yellow oil.
  bool FactoryNeedsMoreFlour(const DonutsFactory& factory) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void DetermineDestination();
  void DetermineDestinationWhenAllowed();
  bool TryPickUpAtMill();
  bool TryPutFlourInto(DonutsFactory& factory);
  DonutsFactory* FactoryWithIndex(int factoryIndex) const;
  engine::Vec3 MillPosition() const;
  engine::Vec3 IdlePosition() const;
  void TurnTowards(const engine::Vec3& direction, float deltaTime);

  engine::Ref<WorkerController> _controller;        // set on activation
  int _workerIndex = 0;                             // in its controller and the saved workers
  engine::Ref<IdleGameRegistry> _idleGame;          // the idle controller
  engine::Ref<HumanAnimation> _activeModel;         // the shown model
  engine::Ref<engine::Transform> _millDestination;  // the mill's pick-up point
  std::vector<engine::Ref<engine::Transform>> _donutsFactoryDestinations;  // put points
  int _carryingCount = 0;                                                  // units in hand
  int _destinationFactoryIndex = -1;               // factory heading to; -1 mill or idle spot
  bool _destinationIsMill = false;                 // heading to the mill
  float _timeToWaitDeterminingDestination = 0.0f;  // until the next choice may be made
  float _timeToWaitPickingUpFlour = 0.0f;          // until the next pick-up may be tried
};
