// TrashBinBuilder: the trash bin — a grated pad the player stands on to empty the backpack, with
// a can beside it. The pad's trigger volume carries the tag "TrashBox" and the TrashBox; the can
// is a small static blocker.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class TrashBox;

namespace content {

// Authored values of the bin, in its local space.
struct TrashBinTuning {
  engine::Vec3 padSize{3.2f, 0.12f, 3.2f};   // the pad the player stands on
  float triggerHeight = 3.0f;                // the volume over the pad
  engine::Vec3 canOffset{2.4f, 0.0f, 0.8f};  // the can beside the pad
  float canRadius = 0.6f;                    // its size
  float canHeight = 1.4f;                    // and height
};

TrashBox& BuildTrashBin(engine::GameObject& parent, const engine::Vec3& position,
                        const TrashBinTuning& tuning = {});

}  // namespace content
