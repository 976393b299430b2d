// PathToRunGame: the walk out of the idle field after the stage clear. It walks the character
// through its waypoints one after another, then runs the caller's action; while the character
// walks, the goal gate stands open whenever the character is inside the open-gate area.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine
class GoalGate;
class Player;

class PathToRunGame : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> positions;  // the waypoints, walked in order
  engine::Ref<GoalGate> goalGate;                         // the gate on the path
  engine::Ref<engine::BoxCollider> openGateArea;          // the gate is open while inside it

  // Walks player from waypoint targetIndex to the last, then calls onComplete. A call that
  // would start a new walk (targetIndex 0 or less) while one is under way is ignored.
  void MovePlayer(Player& player, std::function<void()> onComplete, int targetIndex = 0);

  bool IsMovingPlayer() const { return _isMovingPlayer; }

 protected:
  // Opens or closes the gate for where the walking character stands.
  void Update() override;

 private:
  engine::Ref<Player> _player;   // the character being walked
  bool _isMovingPlayer = false;  // a walk is under way
};
