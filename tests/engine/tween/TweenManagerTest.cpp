// The manager: frame advance on scaled and unscaled time, lifetime links and targets, stopping the
// tweens of a target, kill-all and scene reload, counts and capacity.
#include "engine/tween/TweenManager.h"

#include "TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;
using tweentest::kDt;

class Manager : public tweentest::TweenFixture {};

// The two tweens differ only in SetUpdate(true), which puts the second on unscaled time. At scale
// 0 two frames still carry it to 0.5, while the first waits; at scale 2 one frame of 0.25 s counts
// as 0.5 s for the first.
TEST_F(Manager, UnscaledTweensRunAtTimeScaleZeroScaledOnesStop) {
  GameObject& other = scene.CreateGameObject("other");
  DOMoveX(mover(), 1, 1.0f).SetEase(Ease::Linear);
  DOMoveX(other.transform(), 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  scene.time().SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(mover().position().x, 0.0f);
  EXPECT_FLOAT_EQ(other.transform().position().x, 0.5f);
  scene.time().SetTimeScale(2.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(mover().position().x, 0.5f);
}

// Both calls are due after two frames. The last argument, false, ties the second to scaled time,
// which stands still here.
TEST_F(Manager, DelayedCallIgnoresTimeScaleUnlessAsked) {
  DelayedCall(scene, 0.5f, Note("unscaled"));
  DelayedCall(scene, 0.5f, Note("scaled"), false);
  scene.time().SetTimeScale(0.0f);
  Frames(2);
  EXPECT_EQ(journal, std::vector<std::string>{"unscaled"});
}

// The link is to an object other than the target, so the mover itself lives on. Neither OnComplete
// nor OnKill may fire, and the four extra frames take the clock past the tween's 1 s to show that
// nothing comes late.
TEST_F(Manager, LinkedObjectDestroyedDropsTheTweenSilently) {
  GameObject& owner = scene.CreateGameObject("owner");
  Tween t =
      DOMoveX(mover(), 1, 1.0f).SetLink(owner).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(1);
  scene.Destroy(owner);
  Frames(1);  // freed at the end of this frame
  EXPECT_FALSE(t.IsActive());
  Frames(4);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager.TotalCount(), 0);
}

TEST_F(Manager, TargetDestroyedDropsTheTweenSilently) {
  GameObject& doomed = scene.CreateGameObject("doomed");
  Tween t = DOMoveX(doomed.transform(), 1, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(1);
  scene.Destroy(doomed);
  Frames(5);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager.TotalCount(), 0);
}

// The returned count covers both the move and the scale of mover. The remaining frames run past 1
// s, so a tween that had survived would show up in the journal.
TEST_F(Manager, KillOfATargetStopsOnlyItsTweens) {
  GameObject& other = scene.CreateGameObject("other");
  DOMoveX(mover(), 4, 1.0f).OnComplete(Note("mover move"));
  DOScale(mover(), 2, 1.0f).OnComplete(Note("mover scale"));
  DOMoveX(other.transform(), 4, 1.0f).OnComplete(Note("other move"));
  Frames(1);
  EXPECT_EQ(manager.Kill(mover()), 2);
  EXPECT_EQ(manager.TotalCount(), 1);
  Frames(4);
  EXPECT_EQ(journal, std::vector<std::string>{"other move"});
}

// The tween's target is the Transform, yet passing its GameObject finds it. With true it jumps to
// its end value and fires OnComplete, even though no frame has been played.
TEST_F(Manager, KillOfAGameObjectReachesItsComponentsAndCanComplete) {
  DOMoveX(mover(), 4, 1.0f).OnComplete(Note("complete"));
  EXPECT_EQ(manager.Kill(object, true), 1);
  EXPECT_FLOAT_EQ(mover().position().x, 4.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(Manager, CompleteOfATargetFinishesItsTweens) {
  DOScale(mover(), 3, 1.0f).OnComplete(Note("complete"));
  EXPECT_EQ(manager.Complete(mover()), 1);
  EXPECT_FLOAT_EQ(mover().localScale().x, 3.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
  // Completing also auto-kills at once, without waiting for a frame.
  EXPECT_EQ(manager.TotalCount(), 0);
}

// The plain form drops both tweens without OnComplete; the form with true applies the end value
// and fires it.
TEST_F(Manager, KillAllWithAndWithoutCompleting) {
  DOMoveX(mover(), 4, 1.0f).OnComplete(Note("a"));
  DOScale(mover(), 2, 1.0f).OnComplete(Note("b"));
  EXPECT_EQ(manager.KillAll(), 2);
  EXPECT_TRUE(journal.empty());
  DOMoveX(mover(), 4, 1.0f).OnComplete(Note("c"));
  EXPECT_EQ(manager.KillAll(true), 1);
  EXPECT_EQ(journal, std::vector<std::string>{"c"});
  EXPECT_FLOAT_EQ(mover().position().x, 4.0f);
}

TEST_F(Manager, SceneReloadKillsEveryTweenWithoutCallbacks) {
  Tween kept;
  // Reload runs this builder again, which assigns a new tween to kept. That is why the first
  // handle is copied to old before the reload.
  scene.Load("stage", [&](Scene& s) {
    GameObject& go = s.CreateGameObject("item");
    kept = DOMoveX(go.transform(), 4, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  });
  Frames(1);
  Tween old = kept;
  EXPECT_TRUE(old.IsActive());
  scene.Reload();
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(kept.IsActive());  // the rebuilt scene's own tween
  // Five frames cover the new tween's 1 s. Had the old one fired its callbacks too, the journal
  // would hold more than one pair.
  Frames(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));  // the new tween only
}

// A paused tween still counts towards the total but not as playing.
TEST_F(Manager, CountsPlayingAndTotal) {
  Tween a = DOMoveX(mover(), 4, 1.0f);
  DOScale(mover(), 2, 1.0f);
  a.Pause();
  EXPECT_EQ(manager.TotalCount(), 2);
  EXPECT_EQ(manager.PlayingCount(), 1);
}

TEST_F(Manager, CapacityReservesAndWarnsOnceWhenExceeded) {
  EXPECT_THROW(manager.SetCapacity(-1, 0), ArgumentOutOfRangeException);
  manager.SetCapacity(2, 1);
  LogCapture cap;
  for (int i = 0; i < 5; ++i)
    DOMoveX(mover(), 1, 1.0f);
  // The third, fourth and fifth tweens exceed the capacity of 2, but only one warning is logged
  // and all five are still created.
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  EXPECT_EQ(manager.TotalCount(), 5);
}

// Both tweens end in the same frame, so the exception has to be caught per callback for the second
// one to be reached.
TEST_F(Manager, AThrowingCallbackIsLoggedAndOthersGoOn) {
  GameObject& other = scene.CreateGameObject("other");
  DOMoveX(mover(), 1, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
  DOMoveX(other.transform(), 1, 0.25f).OnComplete(Note("other"));
  LogCapture cap;
  Frames(1);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(journal, std::vector<std::string>{"other"});
}

TEST(ManagerInstall, InstalledWithoutArgumentsItRunsOnItsScenesClock) {
  Scene s;
  s.Emplace<TweenManager>();
  Transform& t = s.CreateGameObject("x").transform();
  DOMoveX(t, 1, 0.25f);
  s.Step(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);
}

// Of throws when the scene has no manager; it does not install one on demand.
TEST_F(Manager, OfNeedsAnInstalledManager) {
  Scene bare;
  EXPECT_THROW(TweenManager::Of(bare), InvalidOperationException);
}

}  // namespace
