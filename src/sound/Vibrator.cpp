/*
 * Loops a two-leg tween around a rest position read once in Awake, and puts the object back there
 * when the component is disabled.
 */
#include "sound/Vibrator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"

void Vibrator::Awake() {
  _initialPosition = transform().localPosition();
}

void Vibrator::OnEnable() {
  namespace tw = engine::tween;
  const engine::Vec3 direction =
      engine::math::AngleAxis(moveAngleOffset - 20.0f, engine::math::Up) * engine::math::Right;
  _vibrationTween.Kill();
  // The two targets lie half the distance either side of rest: with the defaults, 0.04 each way at
  // 0.1 s a leg.
  const engine::Vec3 half = direction * (distance / 2.0f);
  _vibrationTween =
      tw::MakeSequence(scene())
          .Append(tw::DOLocalMove(transform(), _initialPosition + half, interval / 2.0f)
                      .SetEase(tw::Ease::InOutSine))
          .Append(tw::DOLocalMove(transform(), _initialPosition - half, interval / 2.0f)
                      .SetEase(tw::Ease::InOutSine))
          .SetLoops(-1);
}

void Vibrator::OnDisable() {
  // Killed before the reset, since a live tween would move the object off its rest position again.
  _vibrationTween.Kill();
  transform().SetLocalPosition(_initialPosition);
}
