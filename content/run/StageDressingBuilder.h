// StageDressingBuilder: the stage dressing that the master data chooses per stage, for a long
// field that runs along +z — five ground colourings (yellow-green, light blue, orange-pink, mint,
// pink; each a ground with a lighter running lane and distance marks every 50 m) under a
// GroundSwitcher, and four scenery sets along both sides (desert dunes, cacti and red rocks;
// forest trees and pines; the ocean's water, beaches, palms and buoys; snow mounds, snowy pines
// and snowmen) under a DecorationSwitcher. The switchers show the saved stage's pair when the
// scene starts.
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}
class DecorationSwitcher;
class GroundSwitcher;

namespace content {

// Where the dressing goes (world units; x across, z along the field).
struct StageDressingArea {
  float startZ = -40.0f;         // where the field begins, behind the start
  float endZ = 900.0f;           // where it ends, past the longest flights
  float halfWidth = 14.0f;       // the ground either side of the lane's middle (x = 0)
  float laneHalfWidth = 4.0f;    // the running lane
  float sceneryBand = 40.0f;     // how far beyond the ground's edge the scenery reaches
  float scenerySpacing = 13.0f;  // between scenery props along z, on each side
  float markSpacing = 50.0f;     // between distance marks across the lane
};

// What was built.
struct StageDressing {
  GroundSwitcher* ground = nullptr;          // shows the stage's ground colour
  DecorationSwitcher* decoration = nullptr;  // shows the stage's scenery
};

// The ground colours by StageGround value 1 … 5.
const std::array<engine::Vec4, 5>& StageGroundColors();

// Builds both switchers with their objects under parent.
StageDressing BuildStageDressing(engine::GameObject& parent, const StageDressingArea& area = {});

}  // namespace content
