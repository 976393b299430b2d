// OilChangerBuilder: the oil changer as it stands on the field — the intake pile of red oil
// beside a hopper, a press and rollers that run while it works, the visible path through the
// three processing points (into the hopper, out of the chute, onto the apron) and the output pile
// of yellow oil; one look per grade; the receiver volume where the player hands red oil in, the
// intake count balloon, the "output full" sign and a static blocker around the machine.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class FactorySourceReceiver;
class OilChanger;

namespace content {

// Authored values of the oil changer, in its local space (+z points away from the camera).
struct OilChangerTuning {
  int gradeLooks = 5;                               // the changer's grades in the master data
  float growthPerGrade = 0.06f;                     // each grade's machine is this much bigger
  engine::Vec3 storageOrigin{-4.0f, 0.0f, 2.4f};    // intake pile (rows run towards -z)
  engine::Vec3 point1{-2.2f, 3.9f, 0.4f};           // red oil drops into the hopper
  engine::Vec3 point2{1.0f, 1.3f, -1.9f};           // yellow oil comes out of the chute
  engine::Vec3 point3{1.0f, 0.2f, -2.6f};           // and lands on the apron
  engine::Vec3 pileOrigin{1.0f, 0.0f, -3.4f};       // output pile (runs towards -z)
  engine::Vec3 blockerCenter{-0.6f, 1.5f, 0.9f};    // machine and intake pile
  engine::Vec3 blockerSize{9.4f, 3.0f, 4.4f};       // its extent
  engine::Vec3 receiverCenter{-4.6f, 1.5f, -2.6f};  // where the player hands red oil in
  engine::Vec3 receiverSize{3.6f, 3.0f, 3.2f};      // the volume's extent
  engine::Vec3 balloonOffset{-4.6f, 4.2f, -2.2f};   // the intake balloon, over the receiver
  engine::Vec3 fullSignOffset{1.0f, 4.0f, -5.2f};   // over the output pile
  float rollerCycleSeconds = 1.2f;                  // speed of the running machine
};

// The changer and its receiver, as the scene builder needs them.
struct OilChangerParts {
  OilChanger* changer = nullptr;              // the machine
  FactorySourceReceiver* receiver = nullptr;  // the hand-in volume (slot 0, red oil)
};

OilChangerParts BuildOilChanger(engine::GameObject& parent, const engine::Vec3& position,
                                const OilChangerTuning& tuning = {});

}  // namespace content
