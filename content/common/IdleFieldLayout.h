// IdleFieldLayout: where everything of the idle field stands (world units; +z runs up the screen,
// away from the camera) — the walkable field and its hedges, the character's start, the oil
// jack, the oil changer, the goal tank, the starting pile, the jetpack on display and the bin.
// The idle field's builder lays it out; the donut chain reads it to take its annex in.
#pragma once

#include "engine/math/Math.h"

namespace content {

struct IdleFieldLayout {
  engine::Vec2 fieldMin{-11.0f, -16.0f};  // the walkable field's corner (x, z)
  engine::Vec2 fieldMax{11.0f, 22.0f};    // the opposite corner
  float hedgeHeight = 1.0f;               // the edges around the field
  float hedgeThickness = 0.8f;            // their depth
  // The chain reads bottom-left to top and back down the right: the starting pile, the oil
  // changer's intake (top right, fed also from the jack's pile top left), the goal tank (right),
  // far enough from the pile that a walk from the pile to the changer never brushes the tank's
  // hand-over volume.
  engine::Vec3 playerStart{-0.5f, 0.0f, -11.0f};    // where the character begins
  engine::Vec3 oilJack{-5.5f, 0.0f, 15.5f};         // the pump, its pile in front of it
  engine::Vec3 oilChanger{5.5f, 0.0f, 15.5f};       // the changer, intake to the left
  engine::Vec3 goalTank{5.5f, 0.0f, -2.5f};         // the goal tank
  engine::Vec3 startingPile{-8.0f, 0.0f, -4.0f};    // the starting pile's lower left package
  engine::Vec2 startingPileCell{0.65f, 1.75f};      // half a canister's width, its height
  engine::Vec3 jetpackDisplay{6.0f, 0.0f, -10.5f};  // the jetpack on its pedestal, its shop pad
  engine::Vec3 trashBin{-9.0f, 0.0f, 4.5f};         // the bin, by the left hedge above the pile
};

}  // namespace content
