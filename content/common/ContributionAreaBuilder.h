// ContributionAreaBuilder: the pad the player stands on to pay for a contributable's next grade —
// a white-rimmed blue slab with a gold coin painted on it, the trigger volume above it (tag
// "ContributionArea") and the ContributionArea wired to its target and to the target's
// requirement balloon (none for a target that never takes anything). The slab is shown only while
// the target takes something (PadShownWhileOffered).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class BaseContributable;
class ContributionArea;
class ContributionBalloon;

namespace content {

// Authored values of a contribution pad.
struct ContributionPadTuning {
  engine::Vec2 size{3.2f, 3.0f};  // the pad and its volume on the ground (x, z)
  float rim = 0.22f;              // the white rim around the blue slab
  float triggerHeight = 3.0f;     // the volume's height
  float coinRadius = 0.62f;       // the painted coin
};

// The area under parent at a local position of parent.
ContributionArea& BuildContributionArea(engine::GameObject& parent, std::string name,
                                        const engine::Vec3& localPosition,
                                        BaseContributable& target, ContributionBalloon* balloon,
                                        const ContributionPadTuning& tuning = {});

}  // namespace content
