/*
 * Computes eased progress with pure functions that share no state. EvaluateEase picks the formula:
 * short curves are written in its switch, while power, bounce and elastic curves go to the helpers
 * above it. The InOut forms run an in-curve over the first half and an out-curve over the second,
 * each scaled to half height so that they meet at 0.5. Progress is not clamped on entry, so
 * callers keep t within 0..1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979f;

// Repeated multiplication; n = 0 gives 1, and a negative n also skips the loop and gives 1.
float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i)
    r *= t;
  return r;
}

float InPower(float t, int n) {
  return Power(t, n);
}
float OutPower(float t, int n) {
  return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
  // The factor 2^(n-1) makes both halves reach 0.5 at the middle. With n = 2, t = 0.25 gives 2 *
  // 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}

// Each piece is a parabola shifted to its own low point and raised so that neighbours meet at 1.
// Since n is d squared, t = 0.5 takes the second piece: (-0.125 / 2.75)^2 * 7.5625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude and phase shift of the elastic curves for a period p.
struct ElasticShape {
  float amplitude;  // at least 1
  float shift;      // phase offset so that the curve passes through its end points
};

ElasticShape Elastic(float amplitude, float period) {
  // Amplitudes below 1 would put the asin argument below outside its domain, so they use the shift
  // that amplitude 1 gives: a quarter period, as asin(1) is pi / 2.
  if (amplitude < 1.0f) return {1.0f, period / 4.0f};
  return {amplitude, period / (2.0f * kPi) * std::asin(1.0f / amplitude)};
}

float InElastic(float t, float a, float p) {
  // The ends are returned exactly, because the decaying exponential only shrinks to 2^-10 there
  // and never reaches zero.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Replaced before Elastic runs, since the period is also the divisor inside the sine.
  if (p == 0.0f) p = 0.3f;
  const ElasticShape e = Elastic(a, p);
  t -= 1.0f;
  return -(e.amplitude * std::exp2(10.0f * t) * std::sin((t - e.shift) * 2.0f * kPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (p == 0.0f) p = 0.3f;
  const ElasticShape e = Elastic(a, p);
  // At t = 0 the shift makes the sine -1 / amplitude, so the product is -1 and the curve starts at
  // 0.
  return e.amplitude * std::exp2(-10.0f * t) * std::sin((t - e.shift) * 2.0f * kPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (p == 0.0f) p = 0.3f * 1.5f;
  const ElasticShape e = Elastic(a, p);
  // Maps progress to -1..1 so that both halves share one wave; at 0 each half evaluates to 0.5,
  // leaving no jump.
  t = 2.0f * t - 1.0f;
  const float wave = std::sin((t - e.shift) * 2.0f * kPi / p);
  if (t < 0.0f) return -0.5f * e.amplitude * std::exp2(10.0f * t) * wave;
  return 0.5f * e.amplitude * std::exp2(-10.0f * t) * wave + 1.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float s, float period) {
  switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * kPi)) / 2.0f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start with a
      // small step.
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
    case Ease::InCirc:
      // fmax stops rounding or a t just past 1 from giving sqrt a negative argument, which would
      // return NaN.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                      : (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) +
                         1.0f) /
                            2.0f;
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return InOutElastic(t, s, period);
    case Ease::InBack:
      // Negative until t passes s / (s + 1), about 0.63 for the default s; at t = 0.5 it is about
      // -0.088.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
      }
      // Here u runs from -1 to 0, so the second half starts at 0.5 and ends at 1.
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which then behaves as linear.
  return t;
}

}  // namespace engine::tween
