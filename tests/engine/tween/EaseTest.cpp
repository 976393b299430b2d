// Easing curves against values worked out by hand from the Penner equations.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::tween::Ease;
using engine::tween::EvaluateEase;

// Checks the easing function in three ways: single points of the curves against known values, the
// elastic curves with a given amplitude and period, and the two ends of each curve from Linear to
// InOutBounce. Comparisons allow 1e-5, because some expected values are rounded decimals.
struct EaseCase {
  Ease ease;       // the curve
  float t;         // linear progress
  float expected;  // eased progress worked out by hand
};

TEST(Ease, KnownValues) {
  // The InOut curves switch formula at 0.5. InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 *
  // 0.25^2 = 0.875 at 0.75. The two OutBounce rows lie on different arcs: 7.5625 * 0.2^2 = 0.3025
  // on the first.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const EaseCase& c : cases) {
    // Adds the curve's number to a failure message, since the rows share one line of code.
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, ElasticWithAmplitudeAndPeriod) {
  // Amplitude 1, period 0.3: the phase shift is p / 4 and the sine lands on +-1/2 at t = 1/2.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.3f), 1.015625f, 1e-5f);
  // The In curve mirrors the Out curve: 1 - 1.015625 = -0.015625.
  EXPECT_NEAR(EvaluateEase(Ease::InElastic, 0.5f, 1.0f, 0.3f), -0.015625f, 1e-5f);
  // A period of 0 means the default 0.3.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.0f), 1.015625f, 1e-5f);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Walks the enum by number, so a curve declared after InOutBounce would not be reached.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
}

}  // namespace
