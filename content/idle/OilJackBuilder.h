// OilJackBuilder: the oil jack as it stands on the field — a pump jack whose beam rocks and whose
// crank turns while it works (one look per grade: the pump grows and changes colour), a concrete
// pad shown while it is not built, the point where a new canister appears, the output pile in
// front of it, the "output full" sign, and a static blocker that keeps the character out.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class OilJack;

namespace content {

// Authored values of the oil jack, in its local space (+z points away from the camera).
struct OilJackTuning {
  int gradeLooks = 5;                               // the jack's grades in the master data
  float growthPerGrade = 0.1f;                      // each grade's pump is this much bigger
  float pumpYaw = -90.0f;                           // the beam runs along x, head at +x
  engine::Vec3 generationPoint{1.9f, 1.0f, -1.9f};  // where a canister appears, by the well
  engine::Vec3 pileOrigin{0.0f, 0.0f, -3.2f};       // the output pile (runs towards -z)
  engine::Vec3 blockerCenter{0.0f, 1.5f, 0.0f};     // the pump's footprint
  engine::Vec3 blockerSize{6.6f, 3.0f, 3.4f};       // its extent
  engine::Vec3 fullSignOffset{0.0f, 2.8f, -5.2f};   // over the pile, below the price balloon
  float rockDegrees = 16.0f;                        // beam swing
  float cycleSeconds = 1.5f;                        // one stroke
};

// Builds the jack under parent at a world position; its FactoryController is wired.
OilJack& BuildOilJack(engine::GameObject& parent, const engine::Vec3& position,
                      const OilJackTuning& tuning = {});

}  // namespace content
