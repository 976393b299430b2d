#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

// A walking character: a dynamic body with an upright capsule (radius 0.5, height 2), feet at y 0.
Rigidbody& Character(PhysicsScene& s, const Vec3& feet, bool gravity) {
  // The object's origin is at the feet and the capsule's centre 1 above it, so body.position() can
  // be compared with floor heights directly.
  GameObject& go = s.Object("Character", feet);
  go.AddComponent<CapsuleCollider>(Vec3(0, 1, 0), 0.5f, 2.0f, 1);
  auto& body = go.AddComponent<Rigidbody>();
  body.SetUseGravity(gravity);
  return body;
}

// Adds no Rigidbody, which makes the box fixed geometry. The position is the box's centre and the
// size its full edge lengths, so a ground box of height 1 at y = -0.5 has its top at 0.
GameObject& Blocker(PhysicsScene& s, const char* name, const Vec3& position, const Vec3& size,
                    const Vec3& euler = Vec3(0.0f)) {
  GameObject& go = s.Object(name, position);
  go.transform().SetEulerAngles(euler);
  go.AddComponent<BoxCollider>(Vec3(0.0f), size);
  return go;
}

TEST(PhysicsWorldTest, WalkingBodyIsKeptOutOfAStaticBoxAndSlidesAlongIt) {
  PhysicsScene s;
  Blocker(s, "Machine", Vec3(0, 1, 0), Vec3(2, 2, 4));  // faces at x = -1 and x = 1
  Rigidbody& body = Character(s, Vec3(-3, 0, 0), false);
  // At 5 per second the gap of 1.5 closes in 0.3 s, or 15 steps; the other 45 steps press against
  // the wall. The z travel of 1.2 in total keeps the body beside the face, which ends at z = 2.
  body.SetVelocity(Vec3(5, 0, 1));
  for (int i = 0; i < 60; ++i) {
    s.Steps(1);
    // Checked after every step, so sinking in for a moment and being pushed out later also fails.
    // The limit is the face at -1 minus the radius 0.5.
    ASSERT_LE(body.position().x, -1.5f + 1e-4f) << "step " << i;
  }
  EXPECT_NEAR(body.position().x, -1.5f, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f) << "the speed into the wall is removed";
  EXPECT_NEAR(body.velocity().z, 1.0f, 1e-4f) << "the speed along the wall stays";
}

TEST(PhysicsWorldTest, FieldWallsKeepABodyInsideEvenInACorner) {
  PhysicsScene s;
  Blocker(s, "WallEast", Vec3(5.5f, 1, 0), Vec3(1, 2, 12));
  Blocker(s, "WallNorth", Vec3(0, 1, 5.5f), Vec3(12, 2, 1));
  Rigidbody& body = Character(s, Vec3(0, 0, 0), false);
  // The inner faces are at x = 5 and z = 5, so the radius stops the body at 4.5 on both axes.
  // Without walls it would travel 16 in these 100 steps, and pushing out of one wall must not
  // drive it into the other.
  body.SetVelocity(Vec3(8, 0, 8));
  s.Steps(100);
  EXPECT_NEAR(body.position().x, 4.5f, 1e-3f);
  EXPECT_NEAR(body.position().z, 4.5f, 1e-3f);
}

TEST(PhysicsWorldTest, FallingBodiesComeToRestOnAGroundBox) {
  PhysicsScene s;
  Blocker(s, "Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));  // top at y = 0
  GameObject& ball = s.Object("Ball", Vec3(0, 3, 0));
  ball.AddComponent<SphereCollider>(Vec3(0.0f), 0.5f);
  auto& ballBody = ball.AddComponent<Rigidbody>();
  Rigidbody& walker = Character(s, Vec3(5, 0.5f, 0), true);
  walker.SetVelocity(Vec3(0, 0, 2));
  s.Steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
  // One step of gravity adds 9.81 * 0.02 = 0.196 of downward speed. The bound allows that one step
  // but not two, so contact has to cancel the speed each time.
  EXPECT_GT(ballBody.velocity().y, -0.25f) << "no speed builds up while resting";
  EXPECT_NEAR(walker.position().y, 0.0f, 0.01f);
  // 150 steps are 3 s, and 2 * 3 = 6.
  EXPECT_NEAR(walker.position().z, 6.0f, 0.01f) << "walks on over the ground at full speed";
}

TEST(PhysicsWorldTest, KinematicBodiesAndTriggersAreNotPushed) {
  PhysicsScene s;
  Blocker(s, "Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  // Both shapes start sunk into the ground, so a push would show at once. The positions are
  // compared exactly because nothing at all may move them.
  Rigidbody& kinematic = Character(s, Vec3(0, -0.5f, 0), false);
  kinematic.SetIsKinematic(true);
  GameObject& sensor = s.Object("Sensor", Vec3(3, -0.2f, 0));
  sensor.AddComponent<SphereCollider>(Vec3(0.0f), 0.5f).SetIsTrigger(true);
  // This body is not kinematic, so the trigger flag alone must keep it from being pushed.
  sensor.AddComponent<Rigidbody>().SetUseGravity(false);
  s.Steps(5);
  EXPECT_EQ(kinematic.position().y, -0.5f);
  EXPECT_EQ(sensor.transform().position().y, -0.2f);
}

TEST(PhysicsWorldTest, BodyLandsOnATurnedBox) {
  PhysicsScene s;
  Blocker(s, "Ramp", Vec3(0, 0, 0), Vec3(4, 1, 4),
          Vec3(0, 45, 0));  // turned about y: top still flat
  GameObject& ball = s.Object("Ball", Vec3(0.3f, 2, 0.3f));
  ball.AddComponent<SphereCollider>(Vec3(0.0f), 0.25f);
  ball.AddComponent<Rigidbody>();
  s.Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.01f);
  // An unchanged x shows that the turned box pushes straight up through its top face, at y = 0.5,
  // and not sideways.
  EXPECT_NEAR(ball.transform().position().x, 0.3f, 1e-4f);
}

TEST(PhysicsWorldTest, BrokenPositionsNeitherPushNorTrigger) {
  PhysicsScene s;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Apart from the NaN coordinate both boxes would overlap the character, so they test that the
  // bad value is dropped and does not spread into the body's position.
  Blocker(s, "Broken", Vec3(nan, 0, 0), Vec3(1.0f));
  s.TriggerBox("BrokenArea", Vec3(0, nan, 0), Vec3(1.0f));
  Rigidbody& body = Character(s, Vec3(0.0f), false);
  s.Steps(3);
  EXPECT_EQ(body.position(), Vec3(0.0f));
  EXPECT_EQ(s.world.contactCount(), 0u);
}

TEST(PhysicsWorldTest, RaycastFindsTheNearestColliderAndHonoursTheFilters) {
  PhysicsScene s;
  // The far box is created first, so returning the first collider found would give the wrong
  // answer.
  Blocker(s, "Far", Vec3(0, 0, 10), Vec3(2.0f));
  Blocker(s, "Near", Vec3(0, 0, 5), Vec3(2.0f));
  s.TriggerBox("Area", Vec3(0, 0, 2), Vec3(1.0f));
  // The last argument leaves triggers out, otherwise Area would be hit first. Near's front face is
  // at z = 5 - 1 = 4, which is 9 from the start, and its normal points back at the ray.
  auto hit = s.world.Raycast(Vec3(0, 0, -5), math::Forward, 100.0f, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

  hit = s.world.Raycast(Vec3(0, 0, -5), Vec3(0, 0, 3), 100.0f);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Area");
  // A reach of 6 ends at z = 1, short of Near's face at z = 4.
  EXPECT_FALSE(s.world.Raycast(Vec3(0, 0, -5), math::Forward, 6.0f, false)) << "out of reach";
  EXPECT_FALSE(s.world.Raycast(Vec3(0, 0, -5), math::Back, 100.0f));

  // No step runs before the next ray, so switching an object off must affect queries at once.
  s.scene.Find("Near")->SetActive(false);
  hit = s.world.Raycast(Vec3(0, 0, -5), math::Forward, 100.0f, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Far");
}

TEST(PhysicsWorldTest, OverlapQueries) {
  PhysicsScene s;
  Blocker(s, "Box", Vec3(0.0f), Vec3(2.0f));
  s.Object("Ball", Vec3(4, 0, 0)).AddComponent<SphereCollider>(Vec3(0.0f), 0.5f);
  s.TriggerBox("Area", Vec3(0, 0, 4), Vec3(1.0f));
  // Sorts the names so that the comparisons do not depend on the order in which the query reports
  // colliders.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found)
      out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // From x = 2.2 the box's face is 1.2 away and the ball's surface 1.3, both within the radius of
  // 1.4.
  EXPECT_EQ(names(s.world.OverlapSphere(Vec3(2.2f, 0, 0), 1.4f)),
            (std::vector<std::string>{"Ball", "Box"}));
  EXPECT_TRUE(s.world.OverlapSphere(Vec3(2, 0, 2), 0.5f).empty());
  // The second argument holds half sizes, so the query covers z from 1 to 5. It only touches Box's
  // face at z = 1, and touching counts.
  EXPECT_EQ(names(s.world.OverlapBox(Vec3(0, 0, 3), Vec3(0.2f, 0.2f, 2.0f))),
            (std::vector<std::string>{"Area", "Box"}));
  EXPECT_EQ(names(s.world.OverlapBox(Vec3(0, 0, 3), Vec3(0.2f, 0.2f, 2.0f), math::Identity, false)),
            (std::vector<std::string>{"Box"}));
  // A thin box turned -45 degrees about y reaches from the ball to the area; unturned it meets
  // nothing.
  const Quat turned = math::Euler(0, -45, 0);
  EXPECT_TRUE(s.world.OverlapBox(Vec3(2, 0, 2), Vec3(0.1f, 0.1f, 2.5f), math::Identity).empty());
  // The half length of 2.5 turned by 45 degrees reaches 1.77 along x and z, which puts the ends
  // near (0.23, 3.77) inside Area and (3.77, 0.23) inside the ball.
  EXPECT_EQ(names(s.world.OverlapBox(Vec3(2, 0, 2), Vec3(0.1f, 0.1f, 2.5f), turned)),
            (std::vector<std::string>{"Area", "Ball"}));
}

// Trigger pairs by testing every pair of colliders in the world.
size_t BruteForcePairs(Scene& scene) {
  size_t count = 0;
  std::vector<Collider*> all = scene.FindObjectsOfType<Collider>();
  // The world can only pair colliders registered with it, so the reference count must ignore the
  // others.
  std::erase_if(all, [](Collider* c) { return !c->inWorld(); });
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      Collider* a = all[i];
      Collider* b = all[j];
      Rigidbody* ba = a->attachedRigidbody();
      Rigidbody* bb = b->attachedRigidbody();
      // A trigger pair needs a body on at least one side, two different owners and at least one
      // trigger.
      if ((!ba && !bb) || ba == bb || (!a->isTrigger() && !b->isTrigger())) continue;
      count += geometry::Overlap(a->worldShape(), b->worldShape());
    }
  return count;
}

TEST(PhysicsWorldTest, BroadphaseFindsTheSamePairsAsTestingEveryPair) {
  // Statics move, switch off and on, and join bodies between steps, so the grid goes through its
  // overflow, untracking and rebuilding paths.
  PhysicsScene s;
  Random& random = s.scene.random();
  // One common height makes the overlaps depend on x and z alone and keeps the field crowded.
  auto anywhere = [&] { return Vec3(random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)); };
  std::vector<GameObject*> statics;
  for (int i = 0; i < 300; ++i) {
    GameObject& go = s.Object("Static" + std::to_string(i), anywhere());
    if (i % 3 == 0)
      go.AddComponent<BoxCollider>(Vec3(0.0f),
                                   Vec3(random.Range(0.2f, 6.0f), 1, random.Range(0.2f, 3.0f)))
          .SetIsTrigger(true);
    else
      go.AddComponent<SphereCollider>(Vec3(0.0f), random.Range(0.1f, 1.0f))
          .SetIsTrigger(i % 2 == 0);
    statics.push_back(&go);
  }
  // Spans the whole field and more, so one collider far larger than the rest is always among the
  // candidates.
  s.Object("Ground", Vec3(0, -0.5f, 0))
      .AddComponent<BoxCollider>(Vec3(0.0f), Vec3(60, 1, 60))
      .SetIsTrigger(true);
  for (int i = 0; i < 40; ++i) {
    GameObject& go = s.Object("Body" + std::to_string(i), anywhere());
    go.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.4f, 1.6f, 1).SetIsTrigger(i % 2 == 0);
    // Kinematic bodies are moved by neither gravity nor contacts, so the brute-force count after
    // the step sees the same shapes the step tested.
    go.AddComponent<Rigidbody>().SetIsKinematic(true);
  }
  for (int step = 0; step < 12; ++step) {
    // Of the 60 changes per round 30 are moves, 15 toggle an object and 15 may add a body. The
    // same static can be picked more than once.
    for (int k = 0; k < 60; ++k) {
      GameObject& go = *statics[static_cast<size_t>(random.Range(0, 300))];
      switch (k % 4) {
        case 0:
        case 1:
          go.transform().SetPosition(anywhere());
          break;
        case 2:
          go.SetActive(!go.activeSelf());
          break;
        case 3:
          // Bodies join in one round only, so the rounds before it run with the original bodies
          // and the later ones with the mixed set. The check avoids a second Rigidbody on one
          // object.
          if (step == 5 && !go.GetComponent<Rigidbody>())
            go.AddComponent<Rigidbody>().SetIsKinematic(true);
          break;
      }
    }
    s.Steps(1);
    ASSERT_EQ(s.world.contactCount(), BruteForcePairs(s.scene)) << "step " << step;
  }
  // The 40 capsules each reach below y = 0 and pair with Ground, so the bound asks for pairs
  // beyond those and keeps the comparison from passing on a nearly empty scene.
  EXPECT_GT(s.world.contactCount(), 40u);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A resting ball beside a static trigger pad that code moves onto it between two steps, in one
// of the ways a static volume can change: its own transform, an ancestor's, its parent, or its
// centre.
struct PadMove {
  const char* name;                                              // what moves
  std::function<void(GameObject& pad, Transform& holder)> move;  // puts the pad over x = 6
};

class StaticMovedByCode : public ::testing::TestWithParam<PadMove> {};

TEST_P(StaticMovedByCode, IsTrackedWhereItNowStands) {
  PhysicsScene s;
  GameObject& holder = s.Object("Holder", Vec3(0.0f));
  GameObject& pad = s.Object("Pad", Vec3(0.0f));
  pad.transform().SetParent(&holder.transform(), false);
  pad.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(2, 1, 2)).SetIsTrigger(true);
  TriggerRecorder& atOrigin = Recorder(s.Ball("AtOrigin", Vec3(0, 0, 0), 0.3f, Vec3(0.0f)));
  TriggerRecorder& aside = Recorder(s.Ball("Aside", Vec3(6, 0, 0), 0.3f, Vec3(0.0f)));
  s.Steps(3);
  ASSERT_EQ(atOrigin.Count('E'), 1);
  ASSERT_EQ(aside.Count('E'), 0);
  GetParam().move(pad, holder.transform());
  s.Steps(1);
  EXPECT_EQ(aside.Count('E'), 1) << "the pad reached the ball aside";
  EXPECT_EQ(atOrigin.Count('X'), 1) << "the pad left the ball at the origin";
  ASSERT_EQ(aside.calls.size(), 1u);
  EXPECT_EQ(PhysicsScene::StepOf(aside.calls[0]), 4) << "on the first step after the move";
}

INSTANTIATE_TEST_SUITE_P(PhysicsWorldTest, StaticMovedByCode,
                         ::testing::Values(PadMove{"Itself",
                                                   [](GameObject& pad, Transform&) {
                                                     pad.transform().SetPosition(Vec3(6, 0, 0));
                                                   }},
                                           PadMove{"ItsParent",
                                                   [](GameObject&, Transform& holder) {
                                                     holder.SetPosition(Vec3(6, 0, 0));
                                                   }},
                                           PadMove{"ItsNewParent",
                                                   [](GameObject& pad, Transform& holder) {
                                                     GameObject& other =
                                                         holder.scene().CreateGameObject("Other");
                                                     other.transform().SetPosition(Vec3(6, 0, 0));
                                                     pad.transform().SetParent(&other.transform(),
                                                                               false);
                                                   }},
                                           PadMove{"ItsCentre",
                                                   [](GameObject& pad, Transform&) {
                                                     auto* box = pad.GetComponent<BoxCollider>();
                                                     box->SetCenter(Vec3(6, 0, 0));
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorldTest, StaticColliderJoinsABodyAddedAboveItAndLeavesWhenItGoes) {
  PhysicsScene s;
  GameObject& pad = s.TriggerBox("Pad", Vec3(0.0f), Vec3(2, 1, 2));
  GameObject& cart = s.Object("Cart", Vec3(0.0f));
  GameObject& wheel = s.Object("Wheel", Vec3(0.0f));
  wheel.transform().SetParent(&cart.transform(), false);
  wheel.AddComponent<SphereCollider>(Vec3(0.0f), 0.3f);
  s.Steps(2);
  EXPECT_EQ(Recorder(pad).calls.size(), 0u) << "two static volumes never pair";
  auto& body = cart.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  s.Steps(1);
  EXPECT_EQ(Recorder(pad).Count('E'), 1) << "the wheel now belongs to the cart's body";
  body.SetEnabled(false);
  s.Steps(1);
  EXPECT_EQ(Recorder(pad).Count('X'), 1) << "static again once the body is off";
  EXPECT_EQ(s.world.bodyCount(), 0u);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A ball resting at the origin for a few steps (so what it met is known), then a static volume
// around it appears, goes or changes between two steps; the next step must see the change.
struct StaticChange {
  const char* name;  // what changes
  bool padFirst;     // a trigger pad covers the ball from the start
  std::function<void(PhysicsScene&, GameObject*)> change;  // the pad (or nullptr)
  const char* calls;  // the ball's calls after the change: E, X
};

class RestingBodyBesideStatics : public ::testing::TestWithParam<StaticChange> {};

TEST_P(RestingBodyBesideStatics, SeesTheChangeAtTheNextStep) {
  PhysicsScene s;
  GameObject* pad = GetParam().padFirst ? &s.TriggerBox("Pad", Vec3(0.0f), Vec3(2, 1, 2)) : nullptr;
  TriggerRecorder& ball = Recorder(s.Ball("Ball", Vec3(0, 0, 0), 0.3f, Vec3(0.0f)));
  s.Steps(3);
  ball.calls.clear();
  GetParam().change(s, pad);
  s.Steps(1);
  std::string kinds;
  for (const auto& c : ball.calls)
    kinds += c.kind;
  EXPECT_EQ(kinds, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorldTest, RestingBodyBesideStatics,
    ::testing::Values(StaticChange{"PadMade", false,
                                   [](PhysicsScene& s, GameObject*) {
                                     s.TriggerBox("New", Vec3(0.5f, 0, 0), Vec3(2, 1, 2));
                                   },
                                   "E"},
                      StaticChange{"PadSwitchedOff", true,
                                   [](PhysicsScene&, GameObject* pad) {
                                     pad->GetComponent<BoxCollider>()->SetEnabled(false);
                                   },
                                   "X"},
                      StaticChange{"PadDestroyed", true,
                                   [](PhysicsScene& s, GameObject* pad) { s.scene.Destroy(*pad); },
                                   ""},
                      StaticChange{"PadMovedAway", true,
                                   [](PhysicsScene&, GameObject* pad) {
                                     pad->transform().SetPosition(Vec3(9, 0, 0));
                                   },
                                   "X"},
                      StaticChange{"PadStaysPut", true, [](PhysicsScene&, GameObject*) {}, "S"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorldTest, RestingBodyIsPushedOutOfABlockerMadeOverIt) {
  PhysicsScene s;
  Rigidbody& body = Character(s, Vec3(0, 0, 0), false);
  Blocker(s, "Far", Vec3(20, 1, 0), Vec3(2, 2, 2));
  s.Steps(3);
  ASSERT_NEAR(body.position().x, 0.0f, 1e-6f);
  Blocker(s, "Crate", Vec3(0.8f, 1, 0), Vec3(1, 2, 1));  // faces at x = 0.3 and 1.3
  s.Steps(1);
  EXPECT_NEAR(body.position().x, -0.2f, 1e-4f) << "the capsule (radius 0.5) ends at the face";
}

}  // namespace
}  // namespace engine::testing
