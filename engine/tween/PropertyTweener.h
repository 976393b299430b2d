// PropertyTweener: a tweener from the current value of a property to an end value, for any value
// type with + - and scaling (float, double, int64_t, Vec3). The property is a small accessor with
// Get() and Set(value) (see TweenProperties.h), so no indirect call is made per frame unless the
// accessor itself is a function pair (value tweens).
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/tween/Tweener.h"

namespace engine::tween::detail {

// start + change * t, rounded to the nearest whole number for integers.
template <class V>
V Interpolate(const V& start, const V& change, double t) {
  if constexpr (std::is_integral_v<V>) {
    return static_cast<V>(
        std::llround(static_cast<double>(start) + static_cast<double>(change) * t));
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(start + change * static_cast<V>(t));
  } else {
    return start + change * static_cast<float>(t);
  }
}

template <class Value, class Property>
class PropertyTweener final : public Tweener {
 public:
  PropertyTweener(Property property, Value endValue, float seconds)
      : property_(std::move(property)), endValue_(endValue) {
    duration = seconds;
  }

 protected:
  void Startup() override {
    start_ = property_.Get();
    const Value end = relative ? start_ + endValue_ : endValue_;
    change_ = end - start_;
  }
  void Apply(double eased, std::int64_t loops) override {
    property_.Set(Interpolate(start_, change_, static_cast<double>(loops) + eased));
  }

 private:
  Property property_;  // where the value is read and written
  Value endValue_;     // as given: absolute, or an offset when relative
  Value start_{};      // captured at the start
  Value change_{};     // end minus start
};

}  // namespace engine::tween::detail
