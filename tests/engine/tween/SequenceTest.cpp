// Sequences: placing tweens and callbacks on the timeline, loops of the whole, nesting, kill vs
// complete, manual advance, links.
#include "engine/tween/Sequence.h"

#include "TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;
using tweentest::ExpectVec;
using tweentest::kDt;
using Journal = std::vector<std::string>;

// Builds sequences from tweens and callbacks, mainly on the fixture's object, and steps frames of
// 0.25 s to check values and the order of the journal. MoveX and ScaleTo are linear, so that half
// the time means half the way and expected values can be read off the timeline. Note makes
// callbacks that write to the journal. A sequence has to be laid out completely before its first
// frame, because one that has started takes no more parts.
class Sequences : public tweentest::TweenFixture {
 protected:
  Tween MoveX(float to, float seconds) {
    return DOMoveX(mover(), to, seconds).SetEase(Ease::Linear);
  }
  Tween ScaleTo(float to, float seconds) {
    return DOScale(mover(), to, seconds).SetEase(Ease::Linear);
  }
  float x() { return mover().position().x; }
};

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Sequence s = MakeSequence(scene);
  s.Append(MoveX(2, 0.5f))                 // 0 .. 0.5
      .Join(ScaleTo(3, 1.0f))              // 0 .. 1
      .AppendCallback(Note("after join"))  // at 1 (the end so far)
      .AppendInterval(0.5f)                // 1 .. 1.5 nothing
      .Append(MoveX(4, 0.5f))              // 1.5 .. 2
      .InsertCallback(0.25f, Note("at 0.25"))
      .OnComplete(Note("complete"));
  // The interval begins at 1, where the longer joined scale ends, not at 0.5 where the move ends:
  // 1 + 0.5 + 0.5 = 2.
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Frames(1);
  // After 0.25 s the move is halfway from 0 to 2, and the scale a quarter of the way from 1 to 3.
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.5f);
  EXPECT_EQ(journal, Journal{"at 0.25"});
  Frames(3);
  EXPECT_EQ(journal, (Journal{"at 0.25", "after join"}));
  EXPECT_FLOAT_EQ(x(), 2.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(x(), 3.0f);  // the second move started from 2 at 1.5 s
  Frames(1);
  EXPECT_EQ(journal, (Journal{"at 0.25", "after join", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, PrependAndPrependIntervalMoveEverythingLater) {
  Sequence s = MakeSequence(scene);
  // Prepend shifts the callback from 0 to 0.5, then PrependInterval shifts both by 0.25. The move
  // runs from 0.25 to 0.75 and the callback is due at 0.75.
  s.AppendCallback(Note("was first")).Prepend(MoveX(1, 0.5f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 0.5f);
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, Journal{"was first"});
}

TEST_F(Sequences, ANestedTweenDoesNotAlsoRunOnItsOwn) {
  Tween inner = MoveX(4, 1.0f);
  Sequence s = MakeSequence(scene);
  // Appending hands the tween over to the sequence: the manager counts one entry, and the move
  // waits for the interval to end.
  s.AppendInterval(1.0f).Append(inner);
  Frames(2);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_EQ(manager.TotalCount(), 1);
  inner.Kill();  // driven by the sequence: ignored
  Frames(4);
  // 1.5 s in, the move is halfway to 4; had the Kill worked, x would still be 0.
  EXPECT_FLOAT_EQ(x(), 2.0f);
}

TEST_F(Sequences, ManualAdvanceRunsAllCallbacksInTimeOrder) {
  Sequence s = MakeSequence(scene);
  s.Append(MoveX(1, 1.0f).OnComplete(Note("move done at 1")))
      .InsertCallback(0.5f, Note("at 0.5"))
      .Append(ScaleTo(2, 1.0f).OnStart(Note("scale starts at 1")))
      .InsertCallback(1.5f, Note("at 1.5"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  // A single step far past the 2 s end must still run each callback in timeline order. At 1 s the
  // move that ends reports before the scale that starts, and the kill callback follows completion.
  s.ManualUpdate(100.0f);
  EXPECT_EQ(journal, (Journal{"at 0.5", "move done at 1", "scale starts at 1", "at 1.5", "complete",
                              "kill"}));
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 2.0f);
}

TEST_F(Sequences, RestartLoopsRewindAndRunCallbacksEachLoop) {
  Sequence s = MakeSequence(scene);
  s.AppendCallback(Note("begin")).Append(MoveX(2, 0.5f)).AppendCallback(Note("end"));
  s.SetLoops(2).OnStepComplete(Note("step"));
  Frames(3);  // 0.75: into the second loop, which restarted from x = 0
  EXPECT_FLOAT_EQ(x(), 1.0f);
  // The first loop's end comes before its step callback, and both before the second loop begins.
  EXPECT_EQ(journal, (Journal{"begin", "end", "step", "begin"}));
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  EXPECT_EQ(journal, (Journal{"begin", "end", "step", "begin", "end", "step"}));
}

TEST_F(Sequences, YoyoLoopsRunTheTimelineBack) {
  Sequence s = MakeSequence(scene);
  s.Append(MoveX(2, 0.5f)).Append(ScaleTo(2, 0.5f)).SetLoops(2, LoopType::Yoyo);
  Frames(5);  // 1.25: a quarter back into the reversed timeline
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  // 1.75 s is 0.75 s into the way back, so the timeline stands at 0.25: the scale is back at its
  // start and the move is half undone.
  Frames(2);
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(Sequences, NestedLoopsAndDelays) {
  // The tree shake: wait, swing out, swing back and forth four times (yoyo), return.
  Sequence s = MakeSequence(scene);
  s.AppendInterval(0.5f)
      .Append(MoveX(-1, 0.25f))
      .Append(MoveX(1, 0.25f).SetLoops(4, LoopType::Yoyo))
      .Append(MoveX(0, 0.25f))
      .Join(ScaleTo(2, 0.25f).SetDelay(0.25f));  // joined, but starting 0.25 s later
  // The loop count is the total number of runs, so the moves take 0.5 + 0.25 + 4 * 0.25 + 0.25 = 2
  // s. The joined scale is placed at 1.75, waits 0.25 s and ends at 2.25.
  EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
  Frames(3);
  EXPECT_FLOAT_EQ(x(), -1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), -1.0f);
  // Four yoyo runs, an even number, finish where they began at -1; the return then goes from -1 to
  // 0 and ends at 2 s.
  Frames(3);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(mover().localScale().x, 2.0f);
}

TEST_F(Sequences, SequencesNestInSequences) {
  Sequence inner = MakeSequence(scene);
  inner.Append(MoveX(1, 0.5f)).AppendCallback(Note("inner end"));
  Sequence outer = MakeSequence(scene);
  // Join starts the scale together with the inner sequence, at 0, so everything ends at 0.5, after
  // two frames.
  outer.AppendCallback(Note("outer begin")).Append(inner).Join(ScaleTo(2, 0.5f));
  outer.OnComplete(Note("outer end"));
  EXPECT_EQ(manager.TotalCount(), 1);  // the inner one is driven by the outer
  Frames(2);
  EXPECT_EQ(journal, (Journal{"outer begin", "inner end", "outer end"}));
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 2.0f);
}

TEST_F(Sequences, KillSkipsTheRestCompleteRunsIt) {
  Sequence killed = MakeSequence(scene);
  killed.AppendInterval(1.0f).AppendCallback(Note("killed callback")).OnComplete(Note("no"));
  Sequence completed = MakeSequence(scene);
  completed.Append(MoveX(3, 1.0f))
      .AppendCallback(Note("completed callback"))
      .OnComplete(Note("completed"));
  Frames(1);
  // Kill drops the callback and the completion still to come; Complete jumps to the end and runs
  // both.
  killed.Kill();
  completed.Complete();
  EXPECT_EQ(journal, (Journal{"completed callback", "completed"}));
  EXPECT_FLOAT_EQ(x(), 3.0f);
  // Runs past the 1 s at which the killed sequence would have ended, so a late entry would show.
  Frames(4);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Sequences, LinkedSequenceDiesWithItsObject) {
  GameObject& fruit = scene.CreateGameObject("fruit");
  Sequence s = MakeSequence(scene);
  s.Append(DOLocalJump(fruit.transform(), {1, 0, 0}, 1, 1, 1.0f))
      .AppendCallback(Note("collider on"))
      .SetLink(fruit);
  Frames(1);
  // The link ends the whole sequence, so the callback due at 1 s does not run. Without a link only
  // the tween on the destroyed object would stop, as the next test shows.
  scene.Destroy(fruit);
  Frames(8);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(Sequences, ANestedTargetFreedMidwayDoesNotStopTheSequence) {
  // The processing line: a unit moves in, is destroyed, and the sequence goes on.
  GameObject& source = scene.CreateGameObject("source");
  Sequence s = MakeSequence(scene);
  s.Append(DOMoveX(source.transform(), 1, 0.25f))
      .AppendCallback([&] { scene.Destroy(source); })
      .AppendInterval(0.5f)
      .AppendCallback(Note("shown"));
  // The move ends at 0.25, where the callback destroys its target, and the last callback is due at
  // 0.75; four frames reach 1 s.
  Frames(4);
  EXPECT_EQ(journal, Journal{"shown"});
}

TEST_F(Sequences, AnEaseOnTheWholeBendsTheTimeline) {
  Sequence s = MakeSequence(scene);
  s.Append(MoveX(2, 0.5f)).Append(MoveX(4, 0.5f)).SetEase(Ease::OutQuad);
  Frames(2);  // OutQuad(0.5) = 0.75 of the timeline: halfway through the second move
  EXPECT_FLOAT_EQ(x(), 3.0f);
}

TEST_F(Sequences, GotoJumpsSilentlyBothWays) {
  Sequence s = MakeSequence(scene);
  s.Append(MoveX(2, 0.5f)).AppendCallback(Note("between")).Append(ScaleTo(2, 0.5f));
  // Passes the callback at 0.5 without running it, and puts the scale halfway through its part.
  s.Goto(0.75f);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.5f);
  // Going back also undoes the later part: the scale returns to 1 although its tween had begun.
  s.Goto(0.25f);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(mover().localScale().x, 1.0f);
  EXPECT_TRUE(journal.empty());
  Frames(2);  // paused by Goto
  EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(Sequences, UnscaledSequenceRunsWhileTheGameIsPaused) {
  Sequence s = MakeSequence(scene);
  // The flag selects unscaled time; at a time scale of 0 a sequence on game time would not move.
  s.Append(MoveX(2, 0.5f)).SetUpdate(true);
  scene.time().SetTimeScale(0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(Sequences, EmptySequenceCompletesAtOnce) {
  // The handle is a temporary that is gone after this line, so the sequence does not depend on its
  // handle to stay alive.
  MakeSequence(scene).OnComplete(Note("complete"));
  Frames(1);
  EXPECT_EQ(journal, Journal{"complete"});
}

TEST_F(Sequences, PlacingIntoAStartedSequenceOrItselfIsRefused) {
  Sequence s = MakeSequence(scene);
  s.AppendInterval(1.0f);
  // Set up before the refused calls so that it catches their warnings; the calls fail without
  // throwing.
  LogCapture cap;
  s.Append(s);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "inside itself"));
  Sequence inner = MakeSequence(scene);
  s.Append(inner);
  inner.AppendInterval(5.0f);  // the outer timeline is already laid out
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "placed in another one"));
  Frames(1);
  s.Append(MoveX(1, 1.0f));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "once it has started"));
  // Neither refused part nor the empty inner sequence added any time.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(Sequences, FastForwardOfProductionSequencesFromASnapshot) {
  // A set of running sequences advanced at once; each one's end step removes finished ones.
  std::vector<Sequence> moving;
  int produced = 0;
  for (int i = 0; i < 3; ++i) {
    Sequence s = MakeSequence(scene);
    s.AppendInterval(2.0f).OnComplete([&] {
      ++produced;
      // Runs inside a sequence's own completion, so the test asks for IsComplete as well as
      // IsActive, to catch one that is finished but not yet removed.
      std::erase_if(moving, [](const Sequence& m) { return !m.IsActive() || m.IsComplete(); });
    });
    moving.push_back(s);
  }
  // The end step erases from the moving list during the loop, which would invalidate an iteration
  // over that list; the copy keeps its size.
  const std::vector<Sequence> snapshot = moving;
  // A copied Sequence is a handle to the same timeline, so advancing the copy also finishes the
  // entry in the moving list. The step of 102 s covers the 2 s with plenty left over.
  for (Sequence s : snapshot)
    s.ManualUpdate(2.0f + 100.0f);
  EXPECT_EQ(produced, 3);
  EXPECT_TRUE(moving.empty());
}

}  // namespace
