// Ease: the easing curves of tweens and how to evaluate them. A curve maps the linear progress of
// one loop (0..1) to the eased progress (0 at the start, 1 at the end; Back and Elastic overshoot).
// Depends on nothing but the standard library.
//
// The curves are Robert Penner's equations, with t the linear progress:
//   Linear        t
//   InSine        1 - cos(t pi / 2)            OutSine   sin(t pi / 2)
//   InOutSine     (1 - cos(t pi)) / 2
//   InQuad/Cubic/Quart/Quint   t^n             Out...    1 - (1 - t)^n
//   InOut...      t < 1/2 ? 2^(n-1) t^n : 1 - (2 - 2t)^n / 2
//   InExpo        t = 0 ? 0 : 2^(10t - 10)     OutExpo   t = 1 ? 1 : 1 - 2^(-10t)
//   InOutExpo     t < 1/2 ? 2^(20t - 10) / 2 : (2 - 2^(10 - 20t)) / 2   (exact 0 and 1 at the ends)
//   InCirc        1 - sqrt(1 - t^2)            OutCirc   sqrt(1 - (t - 1)^2)
//   InOutCirc     t < 1/2 ? (1 - sqrt(1 - 4t^2)) / 2 : (sqrt(1 - (2 - 2t)^2) + 1) / 2
//   InBack        t^2 ((s + 1) t - s)          OutBack   1 + (s + 1)(t - 1)^3 + s (t - 1)^2
//   InOutBack     as InBack / OutBack on each half with s' = 1.525 s; s = overshoot (1.70158)
//   InElastic     -a 2^(10(t - 1)) sin(((t - 1) - q) 2 pi / p)
//   OutElastic    a 2^(-10t) sin((t - q) 2 pi / p) + 1
//   InOutElastic  the two halves of the above, with p defaulting to 0.45
//                 a = amplitude (below 1 counts as 1), p = period (0 means 0.3),
//                 q = p / 4 when a = 1, else p / (2 pi) asin(1 / a)
//   OutBounce     the four parabolic bounces (7.5625 t^2 pieces at 1/2.75, 2/2.75, 2.5/2.75)
//   InBounce      1 - OutBounce(1 - t)
//   InOutBounce   t < 1/2 ? (1 - OutBounce(1 - 2t)) / 2 : (1 + OutBounce(2t - 1)) / 2
#pragma once

#include <functional>

namespace engine::tween {

enum class Ease {
  Unset,  // take the manager's default ease when the tween is made
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,  // a curve given as a function (SetEase(EaseFunction))
};

// A custom curve: linear progress 0..1 in, eased progress out.
using EaseFunction = std::function<float(float)>;

// The overshoot of the Back curves and the default amplitude of the Elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress of curve `ease` at linear progress t (0..1). overshootOrAmplitude is the
// Back overshoot or the Elastic amplitude; period is the Elastic period (0 for the default).
// Unset and Custom evaluate as Linear here.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = 0.0f);

}  // namespace engine::tween
