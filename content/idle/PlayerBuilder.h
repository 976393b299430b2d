// PlayerBuilder: the idle-phase character — a rigid body on the ground plane with a capsule
// collider tagged "Player", the swipe stick (PlayerMove) and the Player with its backpack
// container, and three grade models: rounded humanoids on the procedural rig, each driven by the
// humanoid animator and wearing its own jetpack (hidden until the stage clear).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class HumanAnimation;
class Player;
class PlayerMove;

namespace content {

// Authored values of the character.
struct PlayerTuning {
  float modelScale = 2.4f;            // the rig is about 1.8 tall; the field is built for ~4.4
  float colliderRadius = 0.9f;        // the body capsule
  float colliderHeight = 5.4f;        // feet to a hand above the head: reaches the pile tops
  float maxSwipeDistance = 0.12f;     // an eighth of the screen width reaches top speed
  float shiftOriginDistance = 0.16f;  // the stick centre trails the finger by at most this
  // Backpack container positions per player grade: behind the back, at hip height; the pile's
  // columns sit 1.16 to the right of the container, so it is shifted left to centre them.
  engine::Vec3 backpackGrade1{-0.58f, 1.45f, -1.0f};  // player grade 0
  engine::Vec3 backpackGrade2{-0.58f, 1.5f, -1.05f};  // player grade 1
  engine::Vec3 backpackGrade3{-0.58f, 1.55f, -1.1f};  // grade 2
};

// What the scene builder wires into the idle controller.
struct PlayerParts {
  engine::GameObject* root = nullptr;  // the body object (tag "Player")
  Player* player = nullptr;            // the backpack and the character logic
  PlayerMove* move = nullptr;          // the swipe stick
};

PlayerParts BuildPlayer(engine::GameObject& parent, const engine::Vec3& position,
                        const PlayerTuning& tuning = {});
// One grade's model of the character (grade 0..2) under parent, with its own meshes and animator
// and its worn jetpack: the run-phase character wears the same look.
HumanAnimation& BuildPlayerModel(engine::GameObject& parent, int grade,
                                 const PlayerTuning& tuning = {});

}  // namespace content
