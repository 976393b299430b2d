// DonutsFactoryBuilder: a donut factory as it stands on the field — the yellow oil intake pallet
// (and the topping pallet beside it), a conveyor belt that carries each unit from the intake end
// to the output tray, and one machine model per grade: the legacy model (a sauce pot whose sauce
// turns while it works, a machine worker and the eight flavour workers, one per glaze) or the
// chimney model (an oven whose chimney smokes while it works and a snapping arm at the exit);
// the output grid of donuts on the tray, the hand-in volume, the build pad with its price
// balloon, the count balloon, the "output full" sign, the point where workers hand in, the bare
// frame of grade 0, the pad shown while the factory is not built and a static blocker.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class ContributionArea;
class DonutsFactory;
class FactorySourceReceiver;

namespace content {

// Authored values of a donut factory, in its local space (+z away from the camera, the belt
// runs towards -x).
struct DonutsFactoryTuning {
  bool chimney = false;                               // chimney models instead of legacy
  int factoryIndex = 0;                               // its saved record
  int donutIndex = 1;                                 // the donut it makes
  int gradeLooks = 3;                                 // grades with a model of their own
  float growthPerGrade = 0.05f;                       // each grade's machine is this much bigger
  engine::Vec3 processingOrigin{2.2f, 1.05f, 0.0f};   // where a unit enters the belt
  engine::Vec3 flourStorage{4.3f, 0.15f, 1.1f};       // the yellow oil pallet (columns to -z)
  engine::Vec3 toppingStorage{4.3f, 0.15f, -1.6f};    // the topping pallet
  engine::Vec3 outputOrigin{-3.0f, 0.95f, 0.64f};     // the output grid (rows to -z)
  float outputScale = 1.5f;                           // the grid and its donuts drawn larger
  engine::Vec3 workerPutPoint{6.6f, 0.0f, 1.0f};      // where workers stand to hand in
  engine::Vec3 receiverCenter{4.3f, 1.5f, -1.2f};     // where the player hands yellow oil in
  engine::Vec3 receiverSize{2.8f, 3.0f, 4.6f};        // the volume's extent
  engine::Vec3 contributionPad{0.4f, 0.0f, -3.8f};    // the build pad, before the machine
  engine::Vec3 balloonOffset{0.0f, 5.2f, 0.0f};       // its price balloon, over the machine
  engine::Vec3 countBalloonOffset{4.3f, 3.4f, 0.2f};  // the intake balloon
  engine::Vec3 fullSignOffset{-3.0f, 3.6f, 0.0f};     // over the output tray
  engine::Vec3 blockerCenter{-0.2f, 1.5f, 0.2f};      // machine body
  engine::Vec3 blockerSize{5.4f, 3.0f, 2.6f};         // its extent
  float figureScale = 2.1f;                           // the machine's people
};

// What the field builder wires elsewhere.
struct DonutsFactoryParts {
  DonutsFactory* factory = nullptr;              // the machine
  FactorySourceReceiver* receiver = nullptr;     // the hand-in volume (slot 0, yellow oil)
  ContributionArea* contributionArea = nullptr;  // the build pad
};

DonutsFactoryParts BuildDonutsFactory(engine::GameObject& parent, const engine::Vec3& position,
                                      const DonutsFactoryTuning& tuning);

}  // namespace content
