/*
 * Clears the transform's running tweens before adding one endless yoyo scale tween, so a repeated
 * Start never stacks two pulses.
 */
#include "ui/ButtonPulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"

namespace UI {

namespace tw = engine::tween;

void ButtonPulse::Start(engine::Transform& target, bool unscaledTime) {
  tw::TweenManager::Of(target.scene()).Kill(target);
  tw::DOScale(target, Growth, Seconds)
      .SetRelative()
      .SetEase(tw::Ease::InOutSine)
      .SetLoops(-1, tw::LoopType::Yoyo)
      .SetUpdate(unscaledTime);
}

}  // namespace UI
