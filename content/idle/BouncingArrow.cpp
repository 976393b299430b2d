/*
 * Runs an endless tween on the body's local height while the component is enabled, and kills it on
 * disable.
 */
#include "content/idle/BouncingArrow.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace content {

namespace tw = engine::tween;

void BouncingArrow::OnEnable() {
  engine::Transform* moving = body.Get();
  if (!moving || !scene().Get<tw::TweenManager>()) return;
  // Starting from zero matters because a kill can leave the body partway up, which would shift the
  // next bob.
  moving->SetLocalPosition(engine::Vec3(0.0f));
  tw::DOLocalMoveY(*moving, height, seconds)
      .SetEase(tw::Ease::InOutSine)
      .SetLoops(-1, tw::LoopType::Yoyo);
}

void BouncingArrow::OnDisable() {
  engine::Transform* moving = body.Get();
  if (auto* tweens = scene().Get<tw::TweenManager>(); tweens && moving) tweens->Kill(*moving);
}

}  // namespace content
