// Getter/setter tweens of float, double and 64-bit values, and virtual tweens.
#include "engine/tween/ValueTweens.h"

#include "TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;
using tweentest::kDt;

class ValueTweens : public tweentest::TweenFixture {};

// Start values come from the getters, so halfway f is between 1 and 3 and d between -2 and 2. The
// 64-bit target is beyond the 32-bit range, and the last check needs it hit to the exact unit,
// which arithmetic in float could not promise.
TEST_F(ValueTweens, FloatDoubleAndInt64ThroughGetterAndSetter) {
  float f = 1.0f;
  double d = -2.0;
  std::int64_t money = 100;
  To<float>(
      scene, [&] { return f; }, [&](float v) { f = v; }, 3.0f, 1.0f)
      .SetEase(Ease::Linear);
  To<double>(
      scene, [&] { return d; }, [&](double v) { d = v; }, 2.0, 1.0f)
      .SetEase(Ease::Linear);
  To(
      scene, [&] { return money; }, [&](std::int64_t v) { money = v; }, std::int64_t{5000000000},
      1.0f)
      .SetEase(Ease::OutQuart);
  Frames(2);
  EXPECT_FLOAT_EQ(f, 2.0f);
  EXPECT_DOUBLE_EQ(d, 0.0);
  // 100 + (5e9 - 100) * OutQuart(0.5), rounded to a whole number.
  EXPECT_EQ(money, std::llround(100.0 + (5000000000.0 - 100.0) * 0.9375));
  Frames(2);
  EXPECT_EQ(money, 5000000000);
}

// The setter runs once per frame with the new value; the start value 10 is not reported.
TEST_F(ValueTweens, CountingUpReportsEveryStep) {
  std::vector<std::int64_t> shown;
  Virtual::Int64(scene, 10, 20, 0.5f, [&](std::int64_t v) {
    shown.push_back(v);
  }).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(shown, (std::vector<std::int64_t>{15, 20}));
}

TEST_F(ValueTweens, VirtualFloatDrivesAnAnimatorTime) {
  std::vector<float> seen;
  Virtual::Float(scene, 0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLink(object);
  // This frame plays half of the 0.5 s. The one after the destroy plays the rest, and later frames
  // add nothing to seen.
  Frames(1);
  scene.Destroy(object);
  Frames(3);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));  // the frame of the destroy still ran
}

}  // namespace
