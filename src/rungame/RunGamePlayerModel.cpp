/*
 * Turns the runner's state into animation calls and a lean, and measures how far forward the
 * character reaches. SetPlayerState repeats the animation calls each time it runs but starts a
 * lean only when flying begins or ends, remembering the last choice in _isFlying.
 */
#include "rungame/RunGamePlayerModel.h"

#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "player/HumanAnimation.h"

namespace tw = engine::tween;

namespace RunGame {

void RunGamePlayerModel::Start() {
  if (humanAnimation)
    humanAnimation->SetJetpackVisibility(true,
                                         Store::PermanentStore::Instance().player.jetpackGrade);
  // With _isFlying still false this sets the standing pose without starting a tween.
  SetPlayerState(RunGamePlayerState::Idling);
}

void RunGamePlayerModel::SetPlayerState(RunGamePlayerState state) {
  if (HumanAnimation* human = humanAnimation.Get()) {
    switch (state) {
      case RunGamePlayerState::Idling:
        human->SetIsFlying(false);
        human->SetSqrSpeed(0.0f);
        human->Standby();
        break;
      case RunGamePlayerState::Running:
        human->SetIsFlying(false);
        human->SetSqrSpeed(100.0f);
        break;
      case RunGamePlayerState::Jumping:
        human->SetIsFlying(false);
        human->Jump();
        break;
      case RunGamePlayerState::Landing1:
        human->SetIsFlying(false);
        human->Land();
        break;
      case RunGamePlayerState::Flying:
        human->SetIsFlying(true);
        break;
      case RunGamePlayerState::Landed:
        // The body stands frozen where it landed: without the speed dropped the humanoid would
        // leave its landing pose for a run on the spot.
        human->SetIsFlying(false);
        human->SetSqrSpeed(0.0f);
        break;
    }
  }

  const bool flying = state == RunGamePlayerState::Flying;
  // Without this check the lean would restart on every frame's call and its easing would never get
  // past the beginning.
  if (flying == _isFlying) return;
  _isFlying = flying;
  // Ends a lean still running, so that a landing within 0.25 s of take-off does not leave two
  // tweens turning the same transform.
  _tiltTween.Kill();
  const engine::Vec3 tilt(flying ? FlyingTiltX : 0.0f, 0.0f, 0.0f);
  _tiltTween = tw::DOLocalRotate(transform(), tilt, TiltDuration)
                   .SetEase(tw::Ease::InOutSine)
                   .SetLink(gameObject());
}

void RunGamePlayerModel::SetJetEmission(bool isEnabled) {
  if (humanAnimation) humanAnimation->SetJetEmission(isEnabled);
}

engine::Vec3 RunGamePlayerModel::GetMostForwardPosition() const {
  bool any = false;
  engine::Bounds bounds;
  for (const auto& ref : playerRenderers) {
    const engine::MeshRenderer* renderer = ref.Get();
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    // The first drawn part replaces the default bounds, which would otherwise stretch the union to
    // a box no part has.
    if (!any)
      bounds = renderer->bounds();
    else
      bounds.Encapsulate(renderer->bounds());
    any = true;
  }
  if (!any) return transform().position();
  return {bounds.center.x, bounds.center.y, bounds.max().z};
}

float RunGamePlayerModel::GetMostForwardZ() const {
  // Falls back to the model's own Z when no front is found, as GetMostForwardPosition does.
  return _frontEdge.MostForwardZ(transform(), playerRenderers).value_or(transform().position().z);
}

void RunGamePlayerModel::SetAnimatorState(const engine::AnimatorStateInfo& state) {
  if (humanAnimation) humanAnimation->SetAnimatorState(state);
}

}  // namespace RunGame
