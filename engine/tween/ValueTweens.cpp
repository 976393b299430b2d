/*
 * Builds a tween core for a plain value or a bare wait, adds it to the scene's TweenManager and
 * returns the handle the manager gives back. Values are read and written through a
 * FunctionProperty inside a PropertyTweener. A delayed call is a tweener that writes nothing and
 * carries the callback as its onComplete. The Virtual functions forward to the general ones.
 */
#include "engine/tween/ValueTweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperties.h"

namespace engine::tween {
namespace {

// A tween that only waits: its length is the delay, its OnComplete the call.
class WaitTweener final : public detail::Tweener {
 public:
  explicit WaitTweener(float seconds) {
    duration = seconds;
    ease = Ease::Linear;
  }

 protected:
  void Apply(double /*eased*/, std::int64_t /*loops*/) override {}
};

}  // namespace

template <TweenValue V>
Tween To(Scene& scene, std::type_identity_t<std::function<V()>> getter,
         std::type_identity_t<std::function<void(V)>> setter, V endValue, float duration) {
  using T = detail::PropertyTweener<V, detail::FunctionProperty<V>>;
  // A negative duration becomes 0, so -2 gives a tween of no length.
  auto core = std::make_shared<T>(detail::FunctionProperty<V>{std::move(getter), std::move(setter)},
                                  endValue, std::max(0.0f, duration));
  return TweenManager::Of(scene).Add(core);
}

// The template body is visible only here, so each type TweenValue allows needs an instantiation
// matching the header's extern declaration; without it, callers fail to link.
template Tween To<float>(Scene&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<double>(Scene&, std::function<double()>, std::function<void(double)>, double,
                          float);
template Tween To<std::int64_t>(Scene&, std::function<std::int64_t()>,
                                std::function<void(std::int64_t)>, std::int64_t, float);

Tween DelayedCall(Scene& scene, float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto core = std::make_shared<WaitTweener>(std::max(0.0f, delay));
  core->unscaled = ignoreTimeScale;
  core->onComplete = std::move(fn);
  return TweenManager::Of(scene).Add(core);
}

namespace Virtual {

Tween Float(Scene& scene, float from, float to, float duration,
            std::function<void(float)> onUpdate) {
  // The getter holds its own copy of `from`, since it runs after this function has returned.
  return To<float>(
      scene, [from] { return from; }, std::move(onUpdate), to, duration);
}

Tween Int64(Scene& scene, std::int64_t from, std::int64_t to, float duration,
            std::function<void(std::int64_t)> onUpdate) {
  return To<std::int64_t>(
      scene, [from] { return from; }, std::move(onUpdate), to, duration);
}

Tween DelayedCall(Scene& scene, float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // The tween:: qualifier is required: an unqualified call would find this function again and
  // recurse without end.
  return tween::DelayedCall(scene, delay, std::move(fn), ignoreTimeScale);
}

}  // namespace Virtual
}  // namespace engine::tween
