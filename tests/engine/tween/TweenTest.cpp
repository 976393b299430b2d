// The handle and the clock of one tween: delays, loops, kill vs complete, manual advance, control
// calls, and what a dead handle does.
#include "engine/tween/Tween.h"

#include "TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;
using tweentest::kDt;

// With kDt at 0.25 s, each frame of MoveX shifts x by 1, so the positions expected below can be
// read as frames played. The start value is whatever x is when the tween starts, not a fixed 0.
class TweenHandle : public tweentest::TweenFixture {
 protected:
  // A linear move of x from 0 to 4 over 1 s.
  Tween MoveX() { return DOMoveX(mover(), 4, 1.0f).SetEase(Ease::Linear); }
  float x() { return mover().position().x; }
};

TEST_F(TweenHandle, DelayComesFirstAndOnStartFiresWhenItEnds) {
  MoveX().SetDelay(0.5f).OnStart(Note("start"));
  Frames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FLOAT_EQ(x(), 0.0f);
  // Three frames make 0.75 s: 0.5 s of delay, then 0.25 s of motion, which is x = 1.
  Frames(2);
  EXPECT_EQ(journal, std::vector<std::string>{"start"});
  EXPECT_FLOAT_EQ(x(), 1.0f);
}

// One row of the loop table: a tween of three loops, each four frames long, is checked after the
// given number of frames.
struct LoopCase {
  LoopType type;    // how the three loops repeat
  int frames;       // frames of 0.25 s played
  float expectedX;  // x after them
  int stepsDone;    // OnStepComplete calls so far
};

TEST_F(TweenHandle, LoopsRepeatAsTheirTypeSays) {
  // After five frames the second loop is one frame in: Restart is back at 1, while Yoyo has come
  // from 4 to 3. After six, Incremental has added 2 to the first loop's 4. After twelve, Yoyo
  // rests at 4 because its third loop runs forwards, and Incremental has reached 3 * 4 = 12.
  const LoopCase cases[] = {
      {LoopType::Restart, 5, 1.0f, 1},       {LoopType::Restart, 12, 4.0f, 3},
      {LoopType::Yoyo, 5, 3.0f, 1},          {LoopType::Yoyo, 7, 1.0f, 1},
      {LoopType::Yoyo, 12, 4.0f, 3},         {LoopType::Incremental, 6, 6.0f, 1},
      {LoopType::Incremental, 12, 12.0f, 3},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " after " << c.frames);
    // The previous case leaves x elsewhere, and the new tween would start from there.
    mover().SetPosition({0, 0, 0});
    int steps = 0;
    Tween t = MoveX().SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
    Frames(c.frames);
    EXPECT_NEAR(x(), c.expectedX, 1e-4f);
    EXPECT_EQ(steps, c.stepsDone);
    // The callback holds a reference to steps, which dies with this pass, so an unfinished tween
    // must not run on into the next case.
    t.Kill();
  }
}

TEST_F(TweenHandle, KillStopsWithoutCompletingKillTrueCompletes) {
  Tween plain = MoveX().OnComplete(Note("plain complete")).OnKill(Note("plain kill"));
  Frames(1);
  plain.Kill();
  EXPECT_EQ(journal, std::vector<std::string>{"plain kill"});
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FALSE(plain.IsActive());

  journal.clear();
  // This move starts at x = 1, where the killed one stopped, but its end value is still 4.
  Tween finished = MoveX().OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(1);
  finished.Kill(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FLOAT_EQ(x(), 4.0f);
}

// Six frames put x at 2 on its way back to 0. An endless tween has no last loop, so Complete takes
// the end value 4, not the start that the backward loop was heading for.
TEST_F(TweenHandle, CompleteOfAnEndlessTweenRestsAtTheEndValue) {
  Tween t = MoveX().SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  Frames(6);  // running back in the second loop
  t.Complete();
  EXPECT_FLOAT_EQ(x(), 4.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenHandle, ManualUpdateRunsEveryDueCallbackInOrderWithinTheCall) {
  Tween t = MoveX()
                .SetLoops(2)
                .SetDelay(0.5f)
                .OnStart(Note("start"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  // The delay and two loops need 0.5 + 2 * 1 = 2.5 s, so 10 s covers them all. A large step must
  // not merge loops: the step callback fires once for each.
  t.ManualUpdate(10.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
  EXPECT_FLOAT_EQ(x(), 4.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenHandle, PausePlayRestartAndGoto) {
  // Without this, reaching the end would kill the tween, and the later Restart would act on a dead
  // handle.
  Tween t = MoveX().SetAutoKill(false);
  Frames(1);
  t.Pause();
  Frames(2);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  // Goto jumps to a time, here 0.75 s, which is x = 3, and leaves the tween paused.
  t.Goto(0.75f);
  EXPECT_FLOAT_EQ(x(), 3.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Goto(1.0f, true);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // no auto-kill: it stays, complete
  t.Restart();
  EXPECT_FLOAT_EQ(x(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
}

TEST_F(TweenHandle, DurationAndElapsedCountLoops) {
  Tween t = MoveX().SetLoops(3);
  EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
  EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_TRUE(std::isinf(MoveX().SetLoops(-1).Duration()));
}

// A handle that never had a tween and one whose tween was killed behave alike: setters still
// chain, controls do nothing, and the callback passed to them is not run.
TEST_F(TweenHandle, DeadHandlesAreHarmless) {
  Tween empty;
  Tween t = MoveX();
  t.Kill();
  Frames(1);
  for (Tween* h : {&empty, &t}) {
    h->SetEase(Ease::InBack).SetLoops(3).OnComplete(Note("never"));
    h->Complete();
    h->Restart();
    h->ManualUpdate(1.0f);
    h->Kill(true);
    EXPECT_FALSE(h->IsActive());
    EXPECT_FALSE(h->IsPlaying());
  }
  EXPECT_TRUE(journal.empty());
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(TweenHandle, DefaultEaseIsOutQuadUntilChanged) {
  DOMoveX(mover(), 4, 1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(x(), 3.0f);  // OutQuad(0.5) = 0.75
  // The first tween is only half done and would go on writing x beside the second.
  manager.Kill(mover());
  manager.SetDefaultEase(Ease::InQuad);
  mover().SetPosition({0, 0, 0});
  DOMoveX(mover(), 4, 1.0f);
  Frames(2);
  // InQuad(0.5) = 0.25, and 0.25 * 4 = 1.
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_THROW(manager.SetDefaultEase(Ease::Unset), ArgumentOutOfRangeException);
}

TEST_F(TweenHandle, CustomCurve) {
  MoveX().SetEase([](float t) { return t * t * t; });
  // Halfway the curve gives 0.5 cubed = 0.125, times 4 is 0.5.
  Frames(2);
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

// The victim is killed while the manager is stepping its tweens. OnUpdate repeats the kill in
// later frames, where it meets a dead handle.
TEST_F(TweenHandle, KillingAnotherTweenInsideACallbackIsSafe) {
  GameObject& other = scene.CreateGameObject("other");
  Tween victim = DOMoveX(other.transform(), 4, 1.0f).OnComplete(Note("victim complete"));
  MoveX().OnUpdate([&] { victim.Kill(); });
  Frames(8);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenHandle, ATweenMayKillItselfFromItsOwnCallback) {
  // Declared before the assignment so that the callback can capture the handle by reference and
  // see the tween once it is set.
  Tween t;
  t = MoveX().SetLoops(3).OnStepComplete([&] { t.Kill(true); }).OnComplete(Note("complete"));
  t.ManualUpdate(10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(x(), 4.0f);  // the first loop's end; the rest never ran
  EXPECT_TRUE(journal.empty());
}

// The child is made during the first frame but gets none of its time; the second frame then plays
// its whole 0.25 s.
TEST_F(TweenHandle, TweensMadeInACallbackWaitForTheNextFrame) {
  GameObject& other = scene.CreateGameObject("other");
  Tween child;
  MoveX().SetDelay(0.25f).OnStart(
      [&] { child = DOMoveX(other.transform(), 1, 0.25f).SetEase(Ease::Linear); });
  Frames(1);
  EXPECT_TRUE(child.IsActive());
  EXPECT_FLOAT_EQ(other.transform().position().x, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(other.transform().position().x, 1.0f);
}

// The nested call is dropped with a warning: x shows only the frame's own 0.25 s, whereas 5 more
// seconds would have taken it to 4.
TEST_F(TweenHandle, ManualUpdateFromItsOwnCallbackIsRefused) {
  Tween t;
  t = MoveX().OnUpdate([&] { t.ManualUpdate(5.0f); });
  LogCapture cap;
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "being updated"));
}

}  // namespace
