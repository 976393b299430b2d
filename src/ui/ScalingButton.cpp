/*
 * Drives a looping scale sequence that follows the button's interactable state. Both the enable
 * hook and SetInteractive lead to StartAnimation, and both ways of stopping lead to StopAnimation.
 * The sequence handle is the shared state: it is killed before each restart or stop.
 */
#include "ui/ScalingButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"

namespace UI {

namespace tw = engine::tween;

void ScalingButton::OnEnable() {
  const engine::ui::Button* button = GetComponent<engine::ui::Button>();
  if (button && button->interactable()) StartAnimation();
}

void ScalingButton::SetInteractive(bool isInteractive) {
  if (engine::ui::Button* button = GetComponent<engine::ui::Button>())
    button->SetInteractable(isInteractive);
  if (isInteractive)
    StartAnimation();
  else
    StopAnimation();
}

void ScalingButton::StartAnimation() {
  _sequence.Kill();
  engine::Transform& t = transform();
  t.SetLocalScale(engine::Vec3(ORIGINAL_SCALE));
  // A quarter of the breath in, half of it out, a quarter back; the depth (z) stays 1.
  const float quarter = LOOP_DURATION * 0.25f;
  // The steps last 0.165 s, 0.33 s and 0.165 s. The middle one covers twice the distance, 1.025
  // down to 0.975, so the speed stays even throughout.
  _sequence = tw::MakeSequence(scene());
  _sequence.Append(tw::DOScale(t, {MAX_SCALE, MAX_SCALE, 1.0f}, quarter).SetEase(tw::Ease::Linear))
      .Append(
          tw::DOScale(t, {MIN_SCALE, MIN_SCALE, 1.0f}, quarter * 2.0f).SetEase(tw::Ease::Linear))
      .Append(tw::DOScale(t, engine::Vec3(ORIGINAL_SCALE), quarter).SetEase(tw::Ease::Linear))
      .SetLoops(-1)
      .SetLink(gameObject());
}

void ScalingButton::StopAnimation() {
  _sequence.Kill();
  transform().SetLocalScale(engine::Vec3(ORIGINAL_SCALE));
}

}  // namespace UI
