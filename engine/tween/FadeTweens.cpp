/*
 * Builds a float tweener over the Fadeable's opacity, ties it to its owner and hands it to the
 * scene's TweenManager.
 */
#include "engine/tween/FadeTweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperties.h"

namespace engine::tween {

Tween DOFade(Scene& scene, Fadeable& fadeable, const Object& owner, float endAlpha,
             float duration) {
  using T = detail::PropertyTweener<float, detail::FadeProperty>;
  // A negative duration counts as 0. The property keeps a pointer to the Fadeable, not a copy.
  auto core =
      std::make_shared<T>(detail::FadeProperty{&fadeable}, endAlpha, std::max(0.0f, duration));
  core->SetTarget(owner);
  return TweenManager::Of(scene).Add(core);
}

}  // namespace engine::tween
