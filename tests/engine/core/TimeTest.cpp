// The hold on a scene's clocks: while another activity is in front of the game, frames advance
// real and unscaled time only, run nothing of the game and leave the time scale alone.
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace {

// Counts the two game callbacks, which must stop during a hold.
struct Counter : engine::Behaviour {
  int updates = 0;
  int fixedUpdates = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

// One hook at each end of the frame, to show which part of it still runs during a hold.
struct FrameHooks : engine::SceneSystem {
  int before = 0;
  int after = 0;
  void BeforeFrame() override { ++before; }
  void AfterUpdate() override { ++after; }
};

TEST(TimeHold, AHeldFrameAdvancesRealAndUnscaledTimeAndRunsOnlyTheBeforeFrameHooks) {
  engine::Scene scene;
  auto& hooks = scene.Emplace<FrameHooks>();
  auto& counter = scene.CreateGameObject("Counter").AddComponent<Counter>();
  int delayed = 0;
  scene.scheduler().Invoke(
      counter, 0.5f, [&] { ++delayed; }, true);
  // A scale other than 1 makes the game clock and the unscaled clock differ: the first 0.25 s
  // frame adds only 0.125 s of game time, which holds six fixed steps of 0.02 s.
  scene.time().SetTimeScale(0.5f);
  scene.Step(0.25f);
  ASSERT_EQ(counter.updates, 1);

  // Four held frames add 1 s to the real and unscaled clocks, giving 1.25 s, and leave game time
  // at 0.125 s. The delayed call passes its 0.5 s meanwhile but has to wait for the release.
  scene.time().Hold();
  for (int i = 0; i < 4; ++i)
    scene.Step(0.25f);
  EXPECT_DOUBLE_EQ(scene.time().time(), 0.125);
  EXPECT_EQ(scene.time().deltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(scene.time().realtimeSinceStartup(), 1.25);
  EXPECT_DOUBLE_EQ(scene.time().unscaledTime(), 1.25);
  EXPECT_EQ(counter.updates, 1);
  EXPECT_EQ(counter.fixedUpdates, 6) << "0.125 s of the first frame; none while held";
  EXPECT_EQ(delayed, 0) << "the scheduler waits";
  EXPECT_EQ(hooks.before, 5);
  EXPECT_EQ(hooks.after, 1);
  EXPECT_EQ(scene.time().timeScale(), 0.5f);

  scene.time().Release();
  scene.Step(0.25f);
  EXPECT_DOUBLE_EQ(scene.time().time(), 0.25);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(delayed, 1);
}

// Holds are counted: after two holds and one release the scene is still held. Whether a frame is
// held is settled before its BeforeFrame hooks run, so a release from such a hook counts from the
// next frame.
TEST(TimeHold, HoldsNestAndAReleaseDuringAHeldFrameTakesEffectNextFrame) {
  engine::Scene scene;
  auto& counter = scene.CreateGameObject("Counter").AddComponent<Counter>();
  struct Releaser : engine::SceneSystem {
    engine::Scene* scene = nullptr;
    bool release = false;
    void Installed(engine::Scene& s) override { scene = &s; }
    void BeforeFrame() override {
      if (release) scene->time().Release();
      // Clearing the flag limits the hook to one release, so the second Step does not release
      // again.
      release = false;
    }
  };
  auto& releaser = scene.Emplace<Releaser>();
  scene.time().Hold();
  scene.time().Hold();
  scene.time().Release();
  EXPECT_TRUE(scene.time().held());
  releaser.release = true;
  scene.Step(0.1f);
  EXPECT_FALSE(scene.time().held());
  EXPECT_EQ(counter.updates, 0) << "the frame began held";
  scene.Step(0.1f);
  EXPECT_EQ(counter.updates, 1);
  scene.time().Release();
  EXPECT_FALSE(scene.time().held()) << "an extra release does nothing";
}

}  // namespace
