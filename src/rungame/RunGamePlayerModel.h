// RunGame::RunGamePlayerModel: the visible character of the run phase. It turns the runner's
// state into the humanoid animation, leans the body back while flying, switches the jet flames
// and tells how far forward the character's drawn body reaches.
#pragma once

#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "rungame/BodyFrontEdge.h"
#include "rungame/RunGamePlayerState.h"

namespace engine {
class MeshRenderer;
}
class HumanAnimation;

namespace RunGame {

class RunGamePlayerModel : public engine::Behaviour {
 public:
  static constexpr float FlyingTiltX = -20.0f;  // degrees about the right axis while flying
  static constexpr float TiltDuration = 0.25f;  // seconds to lean in or out

  engine::Ref<HumanAnimation> humanAnimation;  // the character's animation, set by the builder
  // The parts the character is drawn with (the run character is built from several meshes).
  std::vector<engine::Ref<engine::MeshRenderer>> playerRenderers;

  // The per-state animation calls, then the lean when flying starts or ends. Called every frame.
  void SetPlayerState(RunGamePlayerState state);
  void SetJetEmission(bool isEnabled);
  // (centre X, centre Y, largest Z) of the drawn body's world bounds; the model's position when
  // nothing is drawn.
  engine::Vec3 GetMostForwardPosition() const;
  // Its Z alone, bit for bit, at a fraction of the cost (called once a frame in flight).
  float GetMostForwardZ() const;
  // Continues an animation state (the idle character's pose at the hand-over).
  void SetAnimatorState(const engine::AnimatorStateInfo& state);

  bool isFlying() const { return _isFlying; }

 protected:
  void Start() override;

 private:
  bool _isFlying = false;            // the lean currently applied
  engine::tween::Tween _tiltTween;   // the running lean
  mutable BodyFrontEdge _frontEdge;  // the parts' front, from the kept ways down to them
};

}  // namespace RunGame
