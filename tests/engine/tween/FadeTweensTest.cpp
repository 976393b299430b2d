// Fades of a Fadeable component's opacity.
#include "engine/tween/FadeTweens.h"

#include "TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

class FadeTweens : public tweentest::TweenFixture {};

// A graphic with an opacity, for fades.
class Tint : public Component, public Fadeable {
 public:
  float alpha = 1.0f;  // current opacity
  float fadeAlpha() const override { return alpha; }
  void SetFadeAlpha(float a) override { alpha = a; }
};

TEST_F(FadeTweens, FadeAnimatesOpacityAndStopsWithItsTarget) {
  Tint& tint = object.AddComponent<Tint>();
  DOFade(tint, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_FLOAT_EQ(tint.alpha, 0.5f);
  EXPECT_EQ(manager.Kill(tint), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(tint.alpha, 0.5f);
}

TEST_F(FadeTweens, AFreedGraphicEndsItsFadeSilently) {
  Tint& tint = object.AddComponent<Tint>();
  Tween fade = DOFade(tint, 0.0f, 1.0f).OnComplete(Note("complete"));
  Frames(1);
  scene.Destroy(tint);
  Frames(4);  // nothing may touch the freed component
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
