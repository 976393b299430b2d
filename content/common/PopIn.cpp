/*
 * Kills tweens already on the transform before restarting the growth, so two never drive the scale
 * at once; it ends at scale 1, and without a TweenManager the scale is left alone.
 */
#include "content/common/PopIn.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"

namespace content {

namespace tw = engine::tween;

void PopIn::OnEnable() {
  auto* tweens = scene().Get<tw::TweenManager>();
  if (!tweens) return;
  engine::Transform& t = transform();
  tweens->Kill(t);
  t.SetLocalScale(engine::Vec3(fromScale));
  tw::DOScale(t, 1.0f, seconds).SetEase(tw::Ease::OutBack);
}

}  // namespace content
