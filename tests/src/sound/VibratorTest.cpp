// The object shake: along a horizontal direction, there and back, while enabled.
#include "sound/Vibrator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kDt = 0.025f;

class VibratorTest : public testing::Test {
 protected:
  VibratorTest() { scene.Emplace<engine::tween::TweenManager>(); }

  // A shaking object at `start`, its shake turned by `angleOffset` degrees.
  Vibrator& Make(float angleOffset) {
    engine::Scene::BuildScope build(scene);
    auto& go = scene.CreateGameObject("Machine");
    go.transform().SetLocalPosition(start);
    auto& v = go.AddComponent<Vibrator>();
    v.moveAngleOffset = angleOffset;
    return v;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s / kDt)); ++i)
      scene.Step(kDt);
  }
  static void ExpectNear(const engine::Vec3& a, const engine::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }

  engine::Scene scene;
  const engine::Vec3 start{1.0f, 2.0f, 3.0f};
};

struct DirectionCase {
  float angleOffset;  // moveAngleOffset
  engine::Vec3 unit;  // the direction of the first half-shake
};

class Directions : public VibratorTest, public testing::WithParamInterface<DirectionCase> {};

// Half the distance one way over half the interval, then to half the distance the other way,
// over and over.
TEST_P(Directions, ShakesAlongTheTurnedRightAxis) {
  const DirectionCase& c = GetParam();
  Vibrator& v = Make(c.angleOffset);
  const engine::Vec3 half = c.unit * (v.distance / 2.0f);
  Seconds(0.05f);
  ExpectNear(v.transform().localPosition(), start + half * 0.5f);  // sine ease: halfway
  Seconds(0.05f);
  ExpectNear(v.transform().localPosition(), start + half);
  Seconds(0.075f);  // three quarters of the way back, sine-eased
  ExpectNear(v.transform().localPosition(), start - half * 0.7071068f);
  Seconds(0.025f);  // the loop starts over from the resting place
  ExpectNear(v.transform().localPosition(), start);
}

INSTANTIATE_TEST_SUITE_P(Angles, Directions,
                         testing::Values(DirectionCase{20.0f, {1.0f, 0.0f, 0.0f}},
                                         DirectionCase{110.0f, {0.0f, 0.0f, -1.0f}},
                                         DirectionCase{0.0f, {0.9396926f, 0.0f, 0.3420201f}}));

TEST_F(VibratorTest, DisablingStopsAtTheRestingPlaceAndEnablingShakesAgain) {
  Vibrator& v = Make(20.0f);
  Seconds(0.075f);
  v.SetEnabled(false);
  EXPECT_EQ(v.transform().localPosition(), start);
  Seconds(0.5f);
  EXPECT_EQ(v.transform().localPosition(), start);

  v.SetEnabled(true);
  Seconds(0.1f);
  ExpectNear(v.transform().localPosition(), start + engine::Vec3(0.04f, 0.0f, 0.0f));
}

}  // namespace
