/*
 * Checks when trigger overlaps are reported and to whom, by running small physics scenes and
 * reading back what was heard. Each test builds its own PhysicsScene, places colliders, runs fixed
 * steps and then reads the recorders' logs, where 'E', 'S' and 'X' stand for enter, stay and exit,
 * or the world's contactCount. The count is read beside the logs because a pair can be dropped
 * without an exit call.
 */
#include "engine/physics/TriggerContacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A ball of radius 0.25 crossing a unit trigger box at 0.1 per step, starting at x = -1: it first
// touches at step 3 (centre -0.7) and is clear at step 18 (centre 0.8).
TEST(TriggerContactsTest, BodyCrossingTriggerGetsEnterStaysExitOnBothSides) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(1.0f));
  GameObject& ball = s.Ball("Ball", Vec3(-1, 0, 0), 0.25f, Vec3(5, 0, 0));
  s.Steps(25);

  for (GameObject* side : {&area, &ball}) {
    const auto& calls = Recorder(*side).calls;
    // Sixteen is one enter at step 3, fourteen stays at steps 4 to 17 and one exit at step 18. A
    // failure here must stop the test, because front() and back() below need a log that isn't
    // empty.
    ASSERT_EQ(calls.size(), 16u) << side->name();
    EXPECT_EQ(calls.front().kind, 'E');
    EXPECT_EQ(PhysicsScene::StepOf(calls.front()), 3);
    EXPECT_EQ(Recorder(*side).Count('S'), 14);
    EXPECT_EQ(calls.back().kind, 'X');
    EXPECT_EQ(PhysicsScene::StepOf(calls.back()), 18);
    for (size_t i = 1; i + 1 < calls.size(); ++i)
      EXPECT_EQ(PhysicsScene::StepOf(calls[i]), 3 + int(i));
  }
  EXPECT_EQ(Recorder(area).calls.front().other, "Ball");
  EXPECT_EQ(Recorder(ball).calls.front().other, "Area");
  EXPECT_EQ(s.world.contactCount(), 0u);
}

TEST(TriggerContactsTest, StayComesOnEveryFixedStepOfALongFrame) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(2.0f));
  s.Ball("Ball", Vec3(0.0f), 0.25f, Vec3(0.0f));
  s.scene.Step(kStep);
  s.scene.Step(3 * kStep);  // three fixed steps in one frame
  // The single step gives the enter and no stay; the long frame then adds one stay per fixed step,
  // three in all, rather than one for the frame.
  EXPECT_EQ(Recorder(area).Count('E'), 1);
  EXPECT_EQ(Recorder(area).Count('S'), 3);
}

// Item lies inside Area, and the two balls overlap with centres 0.5 apart and radii of 0.5, so the
// empty logs come from the pairing rule and not from distance.
TEST(TriggerContactsTest, PairsNeedATriggerAndARigidbody) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(1.0f));
  GameObject& item = s.Object("Item", Vec3(0.2f, 0, 0));
  item.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(0.5f));
  item.AddComponent<TriggerRecorder>();
  GameObject& solidA = s.Ball("SolidA", Vec3(5, 0, 0), 0.5f, Vec3(0.0f));
  GameObject& solidB = s.Ball("SolidB", Vec3(5.5f, 0, 0), 0.5f, Vec3(0.0f));
  s.Steps(2);
  EXPECT_TRUE(Recorder(area).calls.empty()) << "two static colliders never pair";
  EXPECT_TRUE(Recorder(solidA).calls.empty()) << "two solid colliders are not triggers";
  EXPECT_TRUE(Recorder(solidB).calls.empty());

  item.AddComponent<Rigidbody>().SetIsKinematic(true);
  s.Steps(1);
  EXPECT_EQ(Recorder(area).Count('E'), 1) << "a kinematic body counts";
  EXPECT_EQ(Recorder(item).Count('E'), 1);
}

// The body sits on Player and the trigger collider on its child, so one contact must reach
// behaviours on both objects. Item has neither body nor recorder; it only gives the hitbox
// something to touch.
TEST(TriggerContactsTest, BehavioursOnTheBodyObjectHearAChildCollider) {
  PhysicsScene s;
  GameObject& player = s.Object("Player", Vec3(0.0f));
  player.AddComponent<Rigidbody>().SetUseGravity(false);
  auto& onBody = player.AddComponent<TriggerRecorder>();
  GameObject& hitbox = s.scene.CreateGameObject("Hitbox", &player.transform());
  hitbox.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.3f, 1.8f, 1).SetIsTrigger(true);
  auto& onChild = hitbox.AddComponent<TriggerRecorder>();
  GameObject& item = s.Object("Item", Vec3(0.2f, 0.5f, 0));
  item.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(0.3f));
  s.Steps(1);
  EXPECT_EQ(onBody.Count('E'), 1);
  EXPECT_EQ(onChild.Count('E'), 1);
  EXPECT_EQ(onBody.calls.front().other, "Item");
}

TEST(TriggerContactsTest, EveryBehaviourOfTheObjectHearsItInAttachOrderAddedAndRemovedOnesToo) {
  // More behaviours than the call keeps without allocating, one attached once the scene runs
  // and one destroyed before the contact.
  PhysicsScene s;
  GameObject& pad = s.TriggerBox("Pad", Vec3(0.0f), Vec3(2, 1, 2));
  std::vector<std::string> order;
  // A recorder that also writes its name to a log shared by reference, so that the order of calls
  // across behaviours can be read. The override still calls the base, because Count relies on what
  // the base records.
  struct Named : TriggerRecorder {
    Named(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

   protected:
    void OnTriggerEnter(Collider& other) override {
      TriggerRecorder::OnTriggerEnter(other);
      log_.push_back(name_);
    }

   private:
    std::vector<std::string>& log_;
    std::string name_;
  };
  for (int i = 1; i <= 10; ++i)
    pad.AddComponent<Named>(order, "r" + std::to_string(i));
  s.Steps(1);
  auto& late = pad.AddComponent<Named>(order, "late");
  // Only Named behaviours are listed, without the plain recorder that came with the pad, so index
  // 2 is r3. The step that follows lets the destroy take effect before the ball arrives.
  s.scene.Destroy(*pad.GetComponents<Named>()[2]);  // r3
  s.Steps(1);
  s.Ball("Ball", Vec3(0.0f), 0.3f, Vec3(0.0f));
  s.Steps(1);
  EXPECT_EQ(order, (std::vector<std::string>{"r1", "r2", "r4", "r5", "r6", "r7", "r8", "r9", "r10",
                                             "late"}));
  EXPECT_EQ(late.Count('E'), 1);
  EXPECT_EQ(Recorder(pad).Count('E'), 1) << "the recorder added with the pad";
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DisableTriggerSide };

// One way to end an overlap without moving anything, with the exits it should cause. For
// DestroyObject exitsOnBall isn't compared, since the ball's recorder is gone with the ball.
struct LeaveCase {
  Leave how;
  int exitsOnArea;  // Exit calls the area's recorder gets afterwards
  int exitsOnBall;  // Exit calls the ball's recorder gets afterwards
};

class LeaveWhileOverlapping : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveWhileOverlapping, DropsThePairAndExitsOnlyWhenNotDestroyed) {
  const LeaveCase c = GetParam();
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(2.0f));
  GameObject& ball = s.Ball("Ball", Vec3(0.0f), 0.25f, Vec3(0.0f));
  s.Steps(2);
  // One enter and one stay after two steps show that the pair was live before the switch ends it.
  ASSERT_EQ(Recorder(area).Count('E'), 1);
  ASSERT_EQ(Recorder(area).Count('S'), 1);

  switch (c.how) {
    case Leave::DisableCollider:
      ball.GetComponent<SphereCollider>()->SetEnabled(false);
      break;
    case Leave::DeactivateObject:
      ball.SetActive(false);
      break;
    case Leave::DestroyObject:
      s.scene.Destroy(ball);
      break;
    case Leave::DisableTriggerSide:
      area.GetComponent<BoxCollider>()->SetEnabled(false);
      break;
  }
  s.Steps(3);
  EXPECT_EQ(Recorder(area).Count('S'), 1) << "no stay after leaving";
  EXPECT_EQ(Recorder(area).Count('X'), c.exitsOnArea);
  if (c.how != Leave::DestroyObject) {
    EXPECT_EQ(Recorder(ball).Count('X'), c.exitsOnBall);
  }
  EXPECT_EQ(s.world.contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveWhileOverlapping,
    ::testing::Values(LeaveCase{Leave::DisableCollider, 1, 1},   // the ball's behaviour is still on
                      LeaveCase{Leave::DeactivateObject, 1, 0},  // the ball's behaviour is inactive
                      LeaveCase{Leave::DestroyObject, 0, 0},
                      LeaveCase{Leave::DisableTriggerSide, 1, 1}));

TEST(TriggerContactsTest, ReenabledColliderEntersAgain) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(2.0f));
  GameObject& ball = s.Ball("Ball", Vec3(0.0f), 0.25f, Vec3(0.0f));
  s.Steps(1);
  auto* collider = ball.GetComponent<SphereCollider>();
  // Off and on again between two steps still ends the old contact: the log reads enter, exit,
  // enter, not enter and stay, though the ball never left the box.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  s.Steps(1);
  std::string kinds;
  for (const auto& call : Recorder(area).calls)
    kinds += call.kind;
  EXPECT_EQ(kinds, "EXE");
}

TEST(TriggerContactsTest, CallbackDestroyingTheOtherObjectIsSafe) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(2.0f));
  // Second overlaps the ball too, and would hear an enter of its own if Area's callback didn't
  // destroy the ball first. Area and Second also overlap each other, but neither has a body, so
  // they make no pair.
  GameObject& second = s.TriggerBox("Second", Vec3(0.5f, 0, 0), Vec3(2.0f));
  s.Ball("Ball", Vec3(0.0f), 0.25f, Vec3(0.0f));
  Recorder(area).onEnter = [&](Collider& other) { s.scene.Destroy(other.gameObject()); };
  s.scene.Step(3 * kStep);  // the destroy waits for the end of the frame; two more steps run
  s.Steps(3);
  EXPECT_EQ(Recorder(area).Count('E'), 1);
  EXPECT_EQ(Recorder(area).Count('S'), 0);
  EXPECT_EQ(Recorder(area).Count('X'), 0);
  EXPECT_TRUE(Recorder(second).calls.empty()) << "a destroyed collider takes no further calls";
  EXPECT_EQ(s.scene.Find("Ball"), nullptr);
  EXPECT_EQ(s.world.contactCount(), 0u);
}

TEST(TriggerContactsTest, CallbacksMaySwitchOffOrAddColliders) {
  PhysicsScene s;
  GameObject& area = s.TriggerBox("Area", Vec3(0.0f), Vec3(2.0f));
  GameObject& ball = s.Ball("Ball", Vec3(0.0f), 0.25f, Vec3(0.0f));
  GameObject* added = nullptr;
  // Runs in the middle of a step: it switches off the very collider whose enter is being delivered
  // and adds a new one with a body.
  Recorder(area).onEnter = [&](Collider& other) {
    other.SetEnabled(false);  // as a picked-up item switches its collider off
    added = &s.Object("Late", Vec3(0.1f, 0, 0));
    added->AddComponent<SphereCollider>(Vec3(0.0f), 0.2f);
    added->AddComponent<Rigidbody>().SetIsKinematic(true);
  };
  s.Steps(1);
  EXPECT_EQ(Recorder(ball).Count('E'), 1) << "both sides of a started call hear it";
  s.Steps(1);
  const auto& calls = Recorder(area).calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].kind, 'X') << "the switched-off ball leaves first";
  EXPECT_EQ(calls[1].other, "Ball");
  EXPECT_EQ(calls[2].kind, 'E') << "the collider added in the callback enters next step";
  EXPECT_EQ(calls[2].other, "Late");
}

TEST(TriggerContactsTest, SceneUnloadForgetsContacts) {
  PhysicsScene s;
  // The objects are built inside the loader so that Reload can build them again. Two colliders
  // afterwards, not four, show that the old ones are gone, and the later contact belongs to the
  // new ones.
  s.scene.Load("field", [](Scene& scene) {
    GameObject& area = scene.CreateGameObject("Area");
    area.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(2.0f)).SetIsTrigger(true);
    GameObject& ball = scene.CreateGameObject("Ball");
    ball.AddComponent<SphereCollider>(Vec3(0.0f), 0.3f);
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
  });
  s.Steps(2);
  EXPECT_EQ(s.world.contactCount(), 1u);
  s.scene.Reload();
  EXPECT_EQ(s.world.contactCount(), 0u);
  EXPECT_EQ(s.world.colliderCount(), 2u);
  s.Steps(2);
  EXPECT_EQ(s.world.contactCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
