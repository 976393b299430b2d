// GoalOilReceiver: the goal tank (tag "GoalOilReceiver"). While the player stands in it, it takes
// the topmost oil of the backpack one unit per 0.05 s, keeps a visible heap and counts red and
// yellow oil towards the stage goal.
#pragma once

#include <vector>

#include "contribution/IReceiver.h"
#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace Store {
struct GoalState;
}
class Collectable;
class Jetpack;
class SalesGoalBalloon;

class GoalOilReceiver : public engine::Behaviour, public IReceiver {
 public:
  static constexpr const char* Tag = "GoalOilReceiver";
  static constexpr float RECEIVE_COOL_TIME = 0.05f;  // minimum time between two received units

  engine::Ref<engine::Transform> putItemPoint;     // anchor of the heap
  engine::Ref<SalesGoalBalloon> salesGoalBalloon;  // what is still required

  ::SalesGoalBalloon* GetSalesGoalBalloon() const { return salesGoalBalloon.Get(); }
  // The idle phase runs, the stage is not cleared, and the tutorial allows it.
  bool IsWorking() const;
  // Takes at most one unit from the player (called each physics step while the player is inside).
  void OnContributorStay(IContributor& player) override;
  // Hands the heap over to the jetpack, last received first.
  void PutOilInJetpack(Jetpack& jetpack, float duration);
  // Heap position of an index: six columns, five rows running backward, layers of thirty.
  engine::Vec3 GetLocalPositionOfIndex(int index, ItemType kind) const;
  int heapCount() const { return static_cast<int>(_items.size()); }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void PlayReceiveMotion(Collectable& item, int index);
  // The goal's saved counts, looked up at each use.
  static Store::GoalState& SavedState();

  bool _started = false;                         // Start ran: the saved counts are in use
  float _receiveTimeout = 0.0f;                  // counts down each frame
  std::vector<engine::Ref<Collectable>> _items;  // the heap, in order received
};
