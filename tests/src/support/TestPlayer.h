// TestPlayer: the idle character as the headless tests need it — tagged "Player", a rigidbody
// without gravity, its swipe stick, the player and an empty backpack anchor — registered as the
// idle registry's player. The caller adds the collider its test needs (or none).
#pragma once

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/IdleGameRegistry.h"
#include "player/Player.h"
#include "player/PlayerMove.h"

namespace testing_support {

inline Player& AddTestPlayer(engine::Scene& s, IdleGameRegistry& idle) {
  auto& go = s.CreateGameObject("Player");
  go.SetTag(Player::Tag);
  go.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  auto& move = go.AddComponent<PlayerMove>();
  Player& player = go.AddComponent<Player>();
  player.playerMove = &move;
  player.backpackContainer = &s.CreateGameObject("Backpack", &go.transform());
  idle.player = &player;
  return player;
}

}  // namespace testing_support
