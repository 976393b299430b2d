// The judge pop-up: which effect shows, for how long, and overlapping pop-ups.
#include "rungame/JumpJudgeEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"

namespace {

using RunGame::TapTimingJudge;

// Shows judgements on one effect and reads which of its three child objects are active as scene
// time advances. SetUp wires the children, all inactive, into the effect before a test calls Show.
// Time passes only through Frames, so each check falls at a known moment after Show. googletest
// builds a new fixture per test, so no timer carries over from one test to another.
class JumpJudgeEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.CreateGameObject("JumpJudgeEffect");
    effect = &root.AddComponent<RunGame::JumpJudgeEffect>();
    for (auto* slot : {&perfect, &great, &good}) {
      *slot = &scene.CreateGameObject("Effect", &root.transform());
      (*slot)->SetActive(false);
    }
    effect->perfect = perfect;
    effect->great = great;
    effect->good = good;
  }
  // Quarter-second frames: 1.5 s is exactly six of them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(0.25f);
  }

  engine::Scene scene;
  RunGame::JumpJudgeEffect* effect = nullptr;
  engine::GameObject *perfect = nullptr, *great = nullptr, *good = nullptr;
};

TEST_F(JumpJudgeEffectTest, EachJudgementShowsItsOwnEffectForOneAndAHalfSeconds) {
  const struct {
    TapTimingJudge judge;
    int shown;  // 0 perfect, 1 great, 2 good
  } cases[] = {{TapTimingJudge::Perfect, 0}, {TapTimingJudge::Great, 1}, {TapTimingJudge::Good, 2}};
  // The cases share one effect, so each must end with its object hidden again: the next case
  // expects every object but its own to be inactive.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    engine::GameObject* objects[] = {perfect, great, good};
    effect->Show(c.judge);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(objects[i]->activeSelf(), i == c.shown);
    Frames(5);  // 1.25 s
    EXPECT_TRUE(objects[c.shown]->activeSelf());
    Frames(1);  // 1.5 s
    EXPECT_FALSE(objects[c.shown]->activeSelf());
  }
}

TEST_F(JumpJudgeEffectTest, ASecondJudgementWithinTheTimeShowsBothUntilTheirOwnTimersEnd) {
  // Overlap tells separate timers from a shared one. At 1.5 s Perfect has had its six frames,
  // while Good has had two and needs four more.
  effect->Show(TapTimingJudge::Perfect);
  Frames(4);  // 1.0 s
  effect->Show(TapTimingJudge::Good);
  EXPECT_TRUE(perfect->activeSelf());
  EXPECT_TRUE(good->activeSelf());
  Frames(2);  // 1.5 s: the first one's time is up
  EXPECT_FALSE(perfect->activeSelf());
  EXPECT_TRUE(good->activeSelf());
  Frames(4);  // 2.5 s: the second one's
  EXPECT_FALSE(good->activeSelf());
}

TEST_F(JumpJudgeEffectTest, AValueOutsideTheThreeIsOutOfRangeNamingJudge) {
  try {
    effect->Show(static_cast<TapTimingJudge>(3));
    // FAIL leaves the test at once, so the check after the catch runs only when the exception was
    // thrown.
    FAIL() << "no exception";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "judge");
  }
  EXPECT_FALSE(perfect->activeSelf() || great->activeSelf() || good->activeSelf());
}

}  // namespace
