/*
 * Places its own transform afresh each frame from the target's current position.
 */
#include "content/run/SandboxCameraTrack.h"

#include "engine/core/Transform.h"

namespace content {

void SandboxCameraTrack::LateUpdate() {
  if (!target) return;
  const engine::Vec3 p = target->position();
  // A target 10 high gives y 9 at the default share.
  transform().SetPosition({p.x, p.y * heightShare, p.z - p.y * pullBackPerMetre});
}

}  // namespace content
