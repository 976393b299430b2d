// FadeTweens: fades of a Fadeable's opacity (UI graphics, materials). The faded thing is the
// tween's target: the tween ends silently when it is freed, and TweenManager::Kill(it) stops it.
#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/tween/Fadeable.h"
#include "engine/tween/Tween.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// Fades to endAlpha; owner is the Object that is (or carries) the Fadeable and the tween's target.
Tween DOFade(Scene& scene, Fadeable& fadeable, const Object& owner, float endAlpha, float duration);

// Fades a component that is itself Fadeable, on its object's scene.
template <class T>
requires std::derived_from<T, Fadeable> && std::derived_from<T, Component> Tween
DOFade(T& target, float endAlpha, float duration) {
  return DOFade(target.scene(), static_cast<Fadeable&>(target), static_cast<const Object&>(target),
                endAlpha, duration);
}

}  // namespace engine::tween
