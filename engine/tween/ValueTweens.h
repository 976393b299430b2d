// ValueTweens: tweens of plain values through a getter and a setter (float, double, int64_t —
// integers round to the nearest whole number), virtual tweens that report a value from a to b, and
// delayed calls. They have no target: give one with SetTarget or SetLink when the value belongs to
// an object that may go away.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// The value types a getter/setter tween can animate.
template <class V>
concept TweenValue =
    std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, std::int64_t>;

// Tweens from the getter's value (read when the tween starts) to endValue, writing through setter.
template <TweenValue V>
Tween To(Scene& scene, std::type_identity_t<std::function<V()>> getter,
         std::type_identity_t<std::function<void(V)>> setter, V endValue, float duration);

extern template Tween To<float>(Scene&, std::function<float()>, std::function<void(float)>, float,
                                float);
extern template Tween To<double>(Scene&, std::function<double()>, std::function<void(double)>,
                                 double, float);
extern template Tween To<std::int64_t>(Scene&, std::function<std::int64_t()>,
                                       std::function<void(std::int64_t)>, std::int64_t, float);

// Calls fn after delay seconds (unscaled time unless ignoreTimeScale is false).
Tween DelayedCall(Scene& scene, float delay, std::function<void()> fn, bool ignoreTimeScale = true);

namespace Virtual {

// A tween of a number from `from` to `to` that reports each value to onUpdate.
Tween Float(Scene& scene, float from, float to, float duration,
            std::function<void(float)> onUpdate);
Tween Int64(Scene& scene, std::int64_t from, std::int64_t to, float duration,
            std::function<void(std::int64_t)> onUpdate);
// Same as tween::DelayedCall.
Tween DelayedCall(Scene& scene, float delay, std::function<void()> fn, bool ignoreTimeScale = true);

}  // namespace Virtual
}  // namespace engine::tween
