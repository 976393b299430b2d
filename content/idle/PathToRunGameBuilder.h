// PathToRunGameBuilder: the walk out of the idle field after the stage clear — its waypoints, the
// goal gate (two striped posts and a pole hinged on the right post that swings up out of the
// way) and the open-gate area around the gate, in which the walking character has the pole up.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color32.h"

namespace engine {
class GameObject;
}
class PathToRunGame;

namespace content {

// Where the path runs (world units; the defaults lead up the idle field's middle, from the goal
// tank's side towards the gap between the oil jack and the oil changer, clear of the changer's
// intake and the jack's pile). It sets off down the field first, so the jetpack, on the
// character's back a moment after the clear, is worn along the straight stretch to the gate.
struct PathToRunGameLayout {
  std::vector<engine::Vec3> waypoints{{-1.5f, 0.0f, -8.0f}, {-1.5f, 0.0f, 11.0f}};  // in order
  engine::Vec3 gate{-1.5f, 0.0f, 7.5f};                  // the middle of the gateway, on the ground
  float gateWidth = 4.4f;                                // between the posts' middles
  float postHeight = 3.2f;                               // the posts; the pole rests at their top
  engine::Vec3 openGateArea{6.0f, 6.0f, 9.0f};           // the area's size, centred on the gateway
  engine::Vec4 post = engine::render::Rgb(0x4b5563);     // the posts
  engine::Vec4 stripeA = engine::render::Rgb(0xe63946);  // the pole's stripes
  engine::Vec4 stripeB{1.0f};                            // and between them
};

// Builds the path under parent and returns it (for IdleGameRegistry::pathToRunGame).
PathToRunGame& BuildPathToRunGame(engine::GameObject& parent,
                                  const PathToRunGameLayout& layout = {});

}  // namespace content
