// StageClearShowBuilder: the stage clear as the player sees it — the "STAGE CLEAR!" banner near
// the top of the screen (below the money pill and the gear), the point the stage-clear camera
// follows, and the StageClearShow that runs both when the idle controller clears the stage.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine
class IdleGameController;

namespace content {

class StageClearShow;

// The banner's look, in canvas units of a 1080 × 1920 portrait screen.
struct StageClearBannerTuning {
  std::string caption = "STAGE CLEAR!";           // the banner's words
  float top = 250.0f;                             // safe area's top edge to its top
  engine::Vec2 size{900.0f, 170.0f};              // the strip
  float fontSize = 100.0f;                        // the words
  engine::Vec4 back{0.96f, 0.62f, 0.05f, 0.95f};  // a warm gold strip
  engine::Vec4 textColor{1.0f};                   // white words
};

// Builds the banner and the show for idle; camera is the stage-clear camera (CameraRigBuilder).
StageClearShow& BuildStageClearShow(engine::Scene& scene, IdleGameController& idle,
                                    engine::VirtualCamera& camera,
                                    const StageClearBannerTuning& tuning = {});

}  // namespace content
