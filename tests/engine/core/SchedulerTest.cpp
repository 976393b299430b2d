// Delayed calls, repeating calls and routines, bound to their owners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Scene;
using engine::WaitForSeconds;

// An empty component whose only use is to own the scheduled calls and routines.
struct Owner : engine::Behaviour {};

// The callback is taken by value, so the coroutine keeps its own copy across the wait. With a
// delay of zero or less nothing is awaited and the callback runs without suspending.
Routine Delay(float seconds, std::function<void()> callback) {
  if (seconds > 0) co_await WaitForSeconds{seconds};
  callback();
}

class SchedulerTest : public ::testing::Test {
 protected:
  Scene scene;
  // This initialiser uses scene, so scene must stay declared above it: members are initialised in
  // declaration order.
  Owner& owner = scene.CreateGameObject("Owner").AddComponent<Owner>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
};

TEST_F(SchedulerTest, ARoutineWithNoDelayRunsWithinTheStartCall) {
  bool called = false;
  scene.scheduler().StartRoutine(owner, Delay(0, [&] { called = true; }));
  EXPECT_TRUE(called);
  called = false;
  scene.scheduler().StartRoutine(owner, Delay(-1, [&] { called = true; }));
  EXPECT_TRUE(called);
}

// Two frames bring game time to 0.2 s, the ten paused ones add nothing, and four more reach 0.6 s.
// The 0.3 s call fires before the 0.5 s routine although it was scheduled second.
TEST_F(SchedulerTest, DelaysCountGameTime) {
  std::vector<double> at;
  scene.scheduler().StartRoutine(owner, Delay(0.5f, [&] { at.push_back(scene.time().time()); }));
  scene.scheduler().Invoke(owner, 0.3f, [&] { at.push_back(scene.time().time()); });
  Frames(2);
  scene.time().SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(at.size(), 0u) << "a paused game time holds every delay";
  scene.time().SetTimeScale(1);
  Frames(4);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.3, 1e-6);
  EXPECT_NEAR(at[1], 0.5, 1e-6);
}

TEST_F(SchedulerTest, RepeatingCallsRunFirstAfterThenEvery) {
  std::vector<double> at;
  scene.scheduler().InvokeRepeating(owner, 1.0f, 0.5f, [&] { at.push_back(scene.time().time()); });
  Frames(25);  // 2.5 s
  // Within 2.5 s the calls fall at 1.0, 1.5, 2.0 and 2.5 s.
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], 1.0, 1e-6);
  EXPECT_NEAR(at[3], 2.5, 1e-6);
}

TEST_F(SchedulerTest, NothingFiresAfterItsOwnerIsDestroyed) {
  int calls = 0;
  scene.scheduler().Invoke(owner, 0.2f, [&] { ++calls; });
  scene.scheduler().InvokeRepeating(owner, 0.1f, 0.1f, [&] { ++calls; });
  scene.scheduler().StartRoutine(owner, Delay(0.2f, [&] { ++calls; }));
  // The object is destroyed before any frame has run, so none of the three entries is due yet. All
  // must be dropped, which the size of 0 confirms.
  scene.Destroy(owner.gameObject());
  Frames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(scene.scheduler().size(), 0u);
}

TEST_F(SchedulerTest, RoutinesEndWhenTheirObjectIsDeactivatedButCallsGoOn) {
  int routineSteps = 0, calls = 0;
  // The captures live in the lambda object, not in the coroutine's frame, so the lambda must be a
  // named variable that lives as long as the routine can resume.
  auto counting = [&]() -> Routine {
    for (;;) {
      ++routineSteps;
      co_await NextFrame{};
    }
  };
  scene.scheduler().StartRoutine(owner, counting());
  scene.scheduler().Invoke(owner, 0.3f, [&] { ++calls; });
  Frames(2);
  // One step ran inside StartRoutine and one in each of the two frames.
  EXPECT_EQ(routineSteps, 3);
  owner.gameObject().SetActive(false);
  Frames(3);
  EXPECT_EQ(routineSteps, 3);
  // The call was due at 0.3 s, in the first frame after deactivation, and still fired.
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, NestedRoutinesFinishBeforeTheirParentGoesOn) {
  std::vector<std::string> order;
  auto child = [&]() -> Routine {
    order.push_back("child start");
    co_await WaitForSeconds{0.2f};
    order.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    order.push_back("parent start");
    // The child starts at once, within the parent's StartRoutine call, and the parent resumes only
    // when the child has ended.
    co_await child();
    order.push_back("parent end");
  };
  scene.scheduler().StartRoutine(owner, parent());
  EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start"}));
  Frames(3);
  EXPECT_EQ(order.back(), "parent end");
}

TEST_F(SchedulerTest, CancelledAndThrowingEntriesEnd) {
  int calls = 0;
  auto id = scene.scheduler().Invoke(owner, 0.1f, [&] { ++calls; });
  scene.scheduler().Cancel(id);
  auto failing = []() -> Routine {
    // Waiting one frame moves the exception out of StartRoutine and into a Step, where it is
    // logged under the owner's name.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  };
  scene.scheduler().StartRoutine(owner, failing());
  engine::LogCapture log;
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Owner': routine failed"));
}

TEST_F(SchedulerTest, UnscaledDelayRunsWhileTheGameIsPaused) {
  bool called = false;
  // Three frames make 0.3 s of unscaled time, past the 0.25 s delay, while game time stands still.
  scene.scheduler().Invoke(
      owner, 0.25f, [&] { called = true; }, /*unscaled=*/true);
  scene.time().SetTimeScale(0);
  Frames(3);
  EXPECT_TRUE(called);
}

}  // namespace
