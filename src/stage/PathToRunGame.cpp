/*
 * Walks a character by chaining GoTo calls: each arrival calls MovePlayer again with the next
 * index until no waypoint is left. Meanwhile Update sets the gate by the character's position.
 */
#include "stage/PathToRunGame.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameLog.h"
#include "player/Player.h"
#include "stage/GoalGate.h"

void PathToRunGame::MovePlayer(Player& player, std::function<void()> onComplete, int targetIndex) {
  // Continuations pass i + 1, which is at least 1, and so get past this check during a walk.
  if (targetIndex <= 0 && _isMovingPlayer) return;
  _isMovingPlayer = true;
  _player = &player;
  for (int i = targetIndex; i < static_cast<int>(positions.size()); ++i) {
    engine::Transform* waypoint = positions[static_cast<size_t>(i)].Get();
    if (!waypoint) {
      GameLog.Warning("PathToRunGame: waypoint {} is missing; walking on to the next", i);
      continue;
    }
    engine::Ref<PathToRunGame> self(this);
    engine::Ref<Player> walker(player);
    // If the path or the character is gone on arrival, the chain ends without onComplete.
    player.GoTo(waypoint->position(), [self, walker, onComplete = std::move(onComplete), i] {
      if (self && walker) self->MovePlayer(*walker, onComplete, i + 1);
    });
    return;
  }
  // Reset before the callback, so onComplete may start a new walk. An empty list comes straight
  // here.
  _isMovingPlayer = false;
  if (onComplete) onComplete();
}

void PathToRunGame::Update() {
  if (!_isMovingPlayer || !_player || !goalGate || !openGateArea) return;
  if (openGateArea->bounds().Contains(_player->transform().position()))
    goalGate->Open();
  else
    goalGate->Close();
}
