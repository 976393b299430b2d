// TapTimingCue: makes the take-off window visible on the ground. A spot marks where the first hop
// lands; a ring around it closes in on it as the hop's end comes near, over the last leadSeconds,
// touching it at the middle of the Perfect window and lit for as long as that window lasts. Past
// the Perfect window the ring goes and the spot stays until the tap; after it, or in flight,
// neither shows. It reads the runner's own clock, the one the judge reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class MeshRenderer;
}

namespace RunGame {

class RunGamePlayerController;

class TapTimingCue : public engine::Behaviour {
 public:
  engine::Ref<RunGamePlayerController> runner;  // whose hop is timed
  engine::Ref<engine::MeshRenderer> spot;       // where the hop lands
  engine::Ref<engine::MeshRenderer> ring;       // closes in on the spot
  float leadSeconds = 1.5f;                     // the ring shows this long before the moment
  float startScale = 4.0f;                      // its size then, the spot's being 1
  engine::Vec4 closingColor{1.0f};              // the ring while it closes in
  engine::Vec4 perfectColor{1.0f};              // the ring inside the Perfect window

  // What shows this frame, for tests: the ring's scale (0 hidden) and whether it is lit.
  float RingScale() const { return _ringScale; }
  bool RingLit() const { return _ringLit; }
  bool SpotShown() const { return _spotShown; }

 protected:
  // After the frame's fixed steps and the runner's tap check.
  void LateUpdate() override;

 private:
  void Show(bool spotShown, float ringScale, bool lit);

  float _ringScale = 0.0f;  // the ring's scale now, 0 hidden
  bool _ringLit = false;    // the ring shows the Perfect colour
  bool _spotShown = false;  // the spot shows
};

}  // namespace RunGame
