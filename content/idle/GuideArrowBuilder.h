// GuideArrowBuilder: the guide arrow's screen canvas (above the field, below the HUD's panels) —
// a bright arrow on a dark outline — and the GuideArrow that places it for the idle controller.
#pragma once

#include "engine/math/Math.h"

namespace engine {
class Scene;
}
class IdleGameController;

namespace content {

class GuideArrow;

// The arrow's colours.
struct GuideArrowTuning {
  engine::Vec4 color{1.0f, 0.86f, 0.2f, 1.0f};     // a warm yellow that reads on grass and sand
  engine::Vec4 outline{0.1f, 0.12f, 0.2f, 0.85f};  // the dark rim around it
  float outlineGrowth = 1.28f;                     // the rim's size, as a share of the arrow's
};

GuideArrow& BuildGuideArrow(engine::Scene& scene, IdleGameController& idle,
                            const GuideArrowTuning& tuning = {});

}  // namespace content
