/*
 * Checks the geometry a collider reports and when it is registered with the physics world. The
 * parameterized cases pose an object first, attach a box, sphere or capsule through a callback,
 * and compare the world bounds with values worked out by hand. The single tests cover a parent's
 * transform, point queries, rejected settings and the switches that take a collider in and out of
 * the world. Bounds are read straight after a change, with no simulation step in between, so a
 * cached shape has to notice transform changes by itself.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

struct BoundsCase {
  const char* name;
  // A callback lets one table hold different collider types, since each is constructed with its
  // own arguments.
  std::function<Collider&(GameObject&)> add;  // attaches the collider
  Vec3 position;                              // object pose
  Vec3 euler;
  Vec3 scale;
  Vec3 center;  // expected world bounds
  Vec3 extents;
};

class WorldBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(WorldBounds, FollowPositionRotationAndScale) {
  const BoundsCase& c = GetParam();
  PhysicsScene s;
  GameObject& go = s.Object("Go", c.position);
  go.transform().SetEulerAngles(c.euler);
  go.transform().SetLocalScale(c.scale);
  // The collider is attached after the pose is set, so its first bounds must already include
  // position, rotation and scale.
  const Bounds b = c.add(go).bounds();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.center[i], c.center[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << "axis " << i;
  }
}

// A unit square turned by 45 degrees reaches half its diagonal, about 0.707, along both axes of
// its plane.
const float kHalfDiagonal = std::sqrt(2.0f) / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Colliders, WorldBounds,
    ::testing::Values(
        BoundsCase{"BoxMoved",
                   [](GameObject& g) -> Collider& {
                     // The local centre (0, 1, 0) plus the position (3, 0, 0) gives (3, 1, 0), and
                     // the full size (2, 1, 1) halves to extents (1, 0.5, 0.5).
                     return g.AddComponent<BoxCollider>(Vec3(0, 1, 0), Vec3(2, 1, 1));
                   },
                   Vec3(3, 0, 0), Vec3(0.0f), Vec3(1.0f), Vec3(3, 1, 0), Vec3(1, 0.5f, 0.5f)},
        BoundsCase{"BoxTurnedAboutY",
                   [](GameObject& g) -> Collider& {
                     // A quarter turn about y swaps the x and z extents: (1, 0.5, 0.5) becomes
                     // (0.5, 0.5, 1).
                     return g.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(2, 1, 1));
                   },
                   Vec3(0.0f), Vec3(0, 90, 0), Vec3(1.0f), Vec3(0.0f), Vec3(0.5f, 0.5f, 1)},
        BoundsCase{"BoxTurned45AboutZ",
                   [](GameObject& g) -> Collider& {
                     return g.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.0f));
                   },
                   Vec3(0.0f), Vec3(0, 0, 45), Vec3(1.0f), Vec3(0.0f),
                   Vec3(kHalfDiagonal, kHalfDiagonal, 0.5f)},
        BoundsCase{"BoxScaled",
                   [](GameObject& g) -> Collider& {
                     // Scale acts on the centre offset as well as on the size, so x = 1 moves to
                     // 2.
                     return g.AddComponent<BoxCollider>(Vec3(1, 0, 0), Vec3(1.0f));
                   },
                   Vec3(0.0f), Vec3(0.0f), Vec3(2, 3, 4), Vec3(2, 0, 0), Vec3(1, 1.5f, 2)},
        BoundsCase{"SphereScaledUnevenly",
                   [](GameObject& g) -> Collider& {
                     // A sphere stays round under uneven scale: the largest factor, 3, turns
                     // radius 0.5 into 1.5 on every axis, while the centre is scaled per axis.
                     return g.AddComponent<SphereCollider>(Vec3(0, 1, 0), 0.5f);
                   },
                   Vec3(0.0f), Vec3(0.0f), Vec3(1, 3, 1), Vec3(0, 3, 0), Vec3(1.5f)},
        BoundsCase{"CapsuleLaidDown",
                   [](GameObject& g) -> Collider& {
                     // The height of 2 includes the round ends, and direction 1 is the y axis,
                     // which the quarter turn about z lays along x.
                     return g.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.5f, 2.0f, 1);
                   },
                   Vec3(0.0f), Vec3(0, 0, 90), Vec3(1.0f), Vec3(0.0f), Vec3(1, 0.5f, 0.5f)},
        BoundsCase{"CapsuleAlongZStretched",
                   [](GameObject& g) -> Collider& {
                     // Direction 2 is z, so the height becomes 1 * 3 = 3. The radius takes the
                     // larger of the two cross scales: 0.25 * 2 = 0.5.
                     return g.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.25f, 1.0f, 2);
                   },
                   Vec3(0, 0, 5), Vec3(0.0f), Vec3(2, 1, 3), Vec3(0, 0, 5),
                   Vec3(0.5f, 0.5f, 1.5f)}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

TEST(ColliderTest, ChildOfScaledTurnedParent) {
  PhysicsScene s;
  GameObject& parent = s.Object("Parent", Vec3(10, 0, 0));
  parent.transform().SetEulerAngles(Vec3(0, 90, 0));
  parent.transform().SetLocalScale(Vec3(2.0f));
  GameObject& child = s.scene.CreateGameObject("Child", &parent.transform());
  // The parent's scale doubles the offset, so the centre lands at 10 + 2 = 12 on x.
  child.transform().SetLocalPosition(Vec3(0, 0, 1));  // one local unit forward: +x in world
  auto& box = child.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1, 1, 2));
  const Bounds b = box.bounds();
  EXPECT_NEAR(b.center.x, 12.0f, 1e-4f);
  // The box's long local z side now lies along world x: 2 * 2 / 2 = 2.
  EXPECT_NEAR(b.extents.x, 2.0f, 1e-4f);
  EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);
  parent.transform().SetPosition(Vec3(0.0f));
  EXPECT_NEAR(box.bounds().center.x, 2.0f, 1e-4f) << "the cached volume follows the parent";
}

TEST(ColliderTest, BoundsContainAndClosestPoint) {
  PhysicsScene s;
  GameObject& gate = s.Object("GateArea", Vec3(0, 0, 10));
  // Covers x from -2 to 2, y from -1 to 1 and z from 9 to 11.
  auto& area = gate.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(4, 2, 2));
  area.SetIsTrigger(true);
  EXPECT_TRUE(area.bounds().Contains(Vec3(1.9f, 0, 10.9f)));
  EXPECT_TRUE(area.bounds().Contains(Vec3(2, 1, 11))) << "the surface is inside";
  EXPECT_FALSE(area.bounds().Contains(Vec3(2.1f, 0, 10)));
  EXPECT_FALSE(area.bounds().Contains(Vec3(0, 0, 8.9f)));

  EXPECT_EQ(area.ClosestPoint(Vec3(0, 0, 10.5f)), Vec3(0, 0, 10.5f)) << "inside: the point itself";
  EXPECT_EQ(area.ClosestPoint(Vec3(5, 0, 10)), Vec3(2, 0, 10));
  auto& ball = s.Object("Ball", Vec3(0.0f)).AddComponent<SphereCollider>(Vec3(0.0f), 1.0f);
  const Vec3 p = ball.ClosestPoint(Vec3(0, 3, 0));
  EXPECT_NEAR(p.y, 1.0f, 1e-5f);
}

TEST(ColliderTest, RejectsBadSettings) {
  PhysicsScene s;
  GameObject& go = s.Object("Go", Vec3(0.0f));
  EXPECT_THROW(go.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.5f, 2.0f, 3),
               ArgumentOutOfRangeException);
  EXPECT_THROW(go.AddComponent<SphereCollider>(Vec3(0.0f), -1.0f), ArgumentOutOfRangeException);
  // One negative component is enough to reject the whole size.
  EXPECT_THROW(go.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1, -1, 1)),
               ArgumentOutOfRangeException);
  // EXPECT_THROW checks just the type, so the exception is caught by hand to read which parameter
  // it names. FAIL is reached if nothing is thrown.
  try {
    go.AddComponent<CapsuleCollider>(Vec3(0.0f), 0.5f, 2.0f, -1);
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "direction");
  }
}

TEST(ColliderTest, RegistersOnlyWhileActiveAndEnabled) {
  PhysicsScene s;
  GameObject& go = s.Object("Go", Vec3(0.0f));
  auto& box = go.AddComponent<BoxCollider>();
  EXPECT_TRUE(box.inWorld());
  box.SetEnabled(false);
  EXPECT_FALSE(box.inWorld());
  box.SetEnabled(true);
  // The component is enabled again at this point, so the inactive object alone must take the
  // collider out.
  go.SetActive(false);
  EXPECT_FALSE(box.inWorld());
  EXPECT_EQ(s.world.colliderCount(), 0u);
  go.SetActive(true);
  // A count of 1 shows that coming back registers the collider once and leaves no stale entry.
  EXPECT_EQ(s.world.colliderCount(), 1u);
}

TEST(ColliderTest, WarnsWithoutAWorld) {
  Scene scene;
  // The capture has to exist before the collider is added, because the warning is logged while it
  // attaches.
  LogCapture cap;
  GameObject& go = scene.CreateGameObject("Lonely");
  auto& box = go.AddComponent<BoxCollider>();
  EXPECT_FALSE(box.inWorld());
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no PhysicsWorld installed"));
  EXPECT_NEAR(box.bounds().extents.x, 0.5f, 1e-6f) << "bounds still readable";
  EXPECT_THROW(PhysicsWorld::Of(scene), InvalidOperationException);
}

}  // namespace
}  // namespace engine::testing
