/*
 * Copies the tuning field by field onto the runner, then sets the scene's gravity.
 */
#include "content/run/RunTuning.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "rungame/RunGamePlayerController.h"

namespace content {

void ApplyRunTuning(engine::Scene& scene, RunGame::RunGamePlayerController& controller,
                    const RunTuning& tuning) {
  // Speed and hop distance fix the hop time together: 8 / 10 = 0.8 s. Under gravity 15 its apex is
  // 15 × 0.8² / 8 = 1.2 m.
  controller.speed = tuning.speed;
  controller.firstJumpDistance = tuning.firstJumpDistance;
  controller.perfectTimingDuration = tuning.perfectTimingDuration;
  controller.greatTimingDuration = tuning.greatTimingDuration;
  controller.jetPower = tuning.jetPower;
  controller.jetAngle = tuning.jetAngle;
  controller.maxModelPositionY = tuning.maxModelPositionY;
  controller.jetDurationRatio = tuning.jetDurationRatio;
  engine::PhysicsWorld::Of(scene).SetGravity({0.0f, tuning.gravityY, 0.0f});
}

}  // namespace content
