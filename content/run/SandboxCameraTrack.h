// SandboxCameraTrack: a point that follows a target along the ground but rises less high,
// so a chase camera aimed from it shows the ground fall away while the character climbs. It can
// also fall behind as the target climbs, so a chase camera pulls back and keeps both a high
// flight and the ground beneath it in view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace content {

class SandboxCameraTrack : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;  // the character's model
  float heightShare = 0.9f;               // of the target's height that the point follows
  float pullBackPerMetre = 0.0f;          // how far it falls behind per metre of height

 protected:
  void LateUpdate() override;
};

}  // namespace content
