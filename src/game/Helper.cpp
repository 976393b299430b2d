/*
 * Static functions that keep no state between calls: the scene, the transform or the random
 * generator comes from the caller. Work that takes time is returned as a routine or a tween
 * sequence.
 */
#include "game/Helper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

// The callback is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle.
engine::Routine Helper::DelayCoroutine(float seconds, std::function<void()> callback) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  callback();
}

void Helper::Reload(engine::Scene& scene) {
  if (auto* tweens = scene.Get<engine::tween::TweenManager>()) tweens->KillAll();
  scene.Reload();
}

std::string Helper::ToSiSuffixedString(const Decimal& value) {
  if (value.IsNegative()) {
    std::string text = "-";
    text += ToSiSuffixedString(-value);
    return text;
  }
  // Thresholds are whole numbers, so the integer part decides the range.
  const Decimal::Int128 whole = value.IntegerPart();
  static constexpr std::pair<std::int64_t, const char*> kRanges[] = {
      {1'000'000'000'000LL, "T"}, {1'000'000'000LL, "G"}, {1'000'000LL, "M"}, {1'000LL, "K"}};
  if (whole >= 1'000'000'000'000'000LL) return "undefined";
  int exponent = 12;
  // Ranges run from largest to smallest and exponent falls by 3 with each one. For 1250000, T and
  // G are passed over, exponent is 6, and 1.25 rounds to "1.3M".
  for (const auto& [threshold, suffix] : kRanges) {
    if (whole >= threshold) return value.DividedByPowerOfTen(exponent).ToFixed(1) + suffix;
    exponent -= 3;
  }
  return value.ToString();
}

float Helper::Gradually(float time, float coefficient, float baseTime, float from, float to) {
  const float c = std::clamp(coefficient, 0.0f, 1.0f);
  // With c = 0.5 and time twice baseTime, a is 0.25, so going from 0 to 10 gives 7.5.
  const float a = std::clamp(std::pow(1.0f - c, time / baseTime), 0.0f, 1.0f);
  return to + (from - to) * a;
}

int Helper::WeightedRandomChoice(const std::vector<int>& weights, engine::Random& random) {
  int total = 0;
  for (int w : weights)
    total += w;
  const int r = random.Range(0, total);
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // The strict comparison keeps an entry of weight 0 from being drawn. Weights 1, 0, 3 give
    // running sums 1, 1, 4, so a draw of 0 picks index 0 and a draw of 1 picks index 2.
    if (sum > r) return static_cast<int>(i);
  }
  return 0;
}

engine::tween::Sequence Helper::DOMoveHumanLinearly(engine::Transform& humanTransform,
                                                    const engine::Vec3& from,
                                                    const engine::Vec3& to, float speed) {
  namespace tw = engine::tween;
  tw::Sequence sequence = tw::MakeSequence(humanTransform.scene());
  sequence.SetLink(humanTransform.gameObject());
  const engine::Vec3 delta = to - from;
  // The limit applies to the squared distance, so it means closer than 0.00001 units. The
  // character is not placed at from in this case.
  if (glm::dot(delta, delta) < 1e-10f) return sequence;
  humanTransform.SetPosition(from);
  sequence.Append(tw::DOLookAt(humanTransform, to, 0.2f).SetEase(tw::Ease::InOutSine));
  // Join starts the move together with the turn. Distance over speed gives the duration, 6 units
  // at speed 3 taking 2 s, so speed must be positive.
  sequence.Join(
      tw::DOMove(humanTransform, to, glm::length(delta) / speed).SetEase(tw::Ease::Linear));
  return sequence;
}
