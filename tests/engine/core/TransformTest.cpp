// Local and world poses, reparenting and directions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/math/SameBits.h"

namespace {

using engine::Quat;
using engine::Scene;
using engine::Transform;
using engine::Vec3;
namespace math = engine::math;

// Compares each component with an absolute tolerance, since poses built from rotations carry
// rounding errors. A failure is reported at these lines, not at the caller's.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseComposesParentPositionRotationAndScale) {
  Scene scene;
  auto& parent = scene.CreateGameObject("P").transform();
  auto& child = scene.CreateGameObject("C", &parent).transform();
  parent.SetPosition({1, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  child.SetLocalPosition({0, 0, 1});
  // Scale first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the 90 degree yaw
  // turns it to (2, 0, 0), and the parent's position makes it (3, 0, 0).
  ExpectNear(child.position(), {3, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), Vec3(2));
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  child.SetPosition({1, 5, 0});
  // The same steps undone: (1, 5, 0) less the parent's position is (0, 5, 0), the yaw leaves it
  // alone, and halving gives 2.5.
  ExpectNear(child.localPosition(), {0, 2.5f, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Scene scene;
  auto& a = scene.CreateGameObject("A").transform();
  a.SetPosition({5, 0, 0});
  a.SetEulerAngles({0, 45, 0});
  auto& item = scene.CreateGameObject("Item").transform();
  item.SetPosition({6, 1, 0});
  // With true the world pose stays and the local one is worked out again under the turned parent.
  item.SetParent(&a, true);
  ExpectNear(item.position(), {6, 1, 0});
  auto& b = scene.CreateGameObject("B").transform();
  b.SetPosition({0, 0, 10});
  Vec3 local = item.localPosition();
  // With false the local values stay as they are and now count from B, so the item moves in the
  // world.
  item.SetParent(&b, false);
  ExpectNear(item.localPosition(), local);
  // A plain sum is enough here because B is neither turned nor scaled.
  ExpectNear(item.position(), Vec3(0, 0, 10) + local);
  EXPECT_EQ(b.childCount(), 1);
  EXPECT_EQ(a.childCount(), 0);
  // Item is already a child of B, so this would close a loop in the hierarchy.
  EXPECT_THROW(b.SetParent(&item), engine::InvalidOperationException);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  Scene scene;
  auto& off = scene.CreateGameObject("Off");
  off.SetActive(false);
  auto& item = scene.CreateGameObject("Item");
  item.transform().SetParent(&off.transform());
  // The object's own switch is untouched; only its state in the hierarchy follows the new parent.
  EXPECT_TRUE(item.activeSelf());
  EXPECT_FALSE(item.activeInHierarchy());
}

TEST(Transform, EulerAnglesRoundTripInTheGameConvention) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  // Yaw turns +z towards +x; pitch turns +z down; roll leaves forward alone.
  for (const Case& c :
       {Case{{0, 90, 0}, {1, 0, 0}}, Case{{0, -90, 0}, {-1, 0, 0}}, Case{{90, 0, 0}, {0, -1, 0}},
        Case{{0, 0, 30}, {0, 0, 1}}, Case{{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}}}) {
    Quat q = math::Euler(c.euler);
    ExpectNear(q * math::Forward, c.forward);
    // Compares rotations, not angles: at a pitch of 90 degrees, yaw and roll turn about the same
    // axis, so different angle triples describe one rotation.
    Quat back = math::Euler(math::EulerAngles(q));
    EXPECT_NEAR(math::Angle(q, back), 0.0f, 0.05f)
        << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  Scene scene;
  auto& t = scene.CreateGameObject("T").transform();
  t.SetPosition({1, 0, 1});
  t.LookAt(Vec3(1, 0, 5));
  ExpectNear(t.forward(), {0, 0, 1});
  // The argument is a point, not a direction: from (1, 0, 1) to (-3, 0, 1) is four units along -x.
  t.LookAt(Vec3(-3, 0, 1));
  ExpectNear(t.forward(), {-1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

// A version lets a caller notice that a pose may have changed without comparing poses. Only a
// difference from the last value read counts, not its size or direction.
TEST(Transform, AVersionMovesWithEveryChangeOfItsOwnOrAnAncestorsPose) {
  Scene scene;
  auto& root = scene.CreateGameObject("Root").transform();
  auto& middle = scene.CreateGameObject("Middle", &root).transform();
  auto& leaf = scene.CreateGameObject("Leaf", &middle).transform();
  auto& other = scene.CreateGameObject("Other").transform();
  unsigned seen = leaf.version();
  EXPECT_EQ(leaf.version(), seen) << "asking again, nothing changed";
  // Root comes twice, so a repeated change far above the leaf must be noticed after the leaf's
  // version has been read in between.
  for (auto* change : {&root, &middle, &root, &leaf}) {
    change->SetLocalPosition(change->localPosition() + Vec3(1, 0, 0));
    EXPECT_NE(leaf.version(), seen);
    seen = leaf.version();
  }
  other.SetLocalPosition({5, 0, 0});
  EXPECT_EQ(leaf.version(), seen) << "an unrelated transform moved";
  // Four moves of 1 along x, each passed down to the leaf unrotated.
  ExpectNear(leaf.position(), {4, 0, 0});
  middle.SetParent(&other, true);
  // The world pose is kept, yet the version moves: a new version does not promise a different
  // pose.
  EXPECT_NE(leaf.version(), seen) << "an ancestor changed parents";
  ExpectNear(leaf.position(), {4, 0, 0});
}

// A child placed and turned in world space, then again after a change above it in the same
// frame, lands where working out its parent's pose afresh puts it.
TEST(Transform, PlacingInWorldSpaceSeesEveryChangeAboveTheParent) {
  struct Case {
    const char* change;
    std::function<void(Transform& holder, Transform& grand, Transform& parent)> apply;
    Vec3 local;         // the child's local position for the world point (12, 3, 5)
    Vec3 localForward;  // the child's local forward for a world forward of +x
  };
  const Case cases[] = {
      {"nothing", [](Transform&, Transform&, Transform&) {}, {2, 3, 0}, {1, 0, 0}},
      {"grandparent moves",
       [](Transform&, Transform& g, Transform&) {
         g.SetPosition({0, 0, 0});
       },
       {12, 3, 0},
       {1, 0, 0}},
      {"grandparent turns",
       [](Transform&, Transform& g, Transform&) {
         // The turn swings the parent's (0, 0, 5) to +x, putting it at (15, 0, 0). The target is
         // then (-3, 3, 5) away, which reads as (-5, 3, -3) in the turned axes.
         g.SetEulerAngles({0, 90, 0});
       },
       {-5, 3, -3},
       {0, 0, 1}},
      {"grandparent scales",
       [](Transform&, Transform& g, Transform&) { g.SetLocalScale(Vec3(2)); },
       {1, 1.5f, -2.5f},
       {1, 0, 0}},
      {"grandparent changes parent",
       [](Transform& h, Transform& g, Transform&) { g.SetParent(&h, false); },
       {2, -7, 0},
       {1, 0, 0}},
      {"parent moves",
       [](Transform&, Transform&, Transform& p) {
         p.SetLocalPosition({0, 0, 0});
       },
       {2, 3, 5},
       {1, 0, 0}},
      {"parent turns",
       [](Transform&, Transform&, Transform& p) {
         // The parent stays at (10, 0, 5), so the offset is still (2, 3, 0), but world +x is now
         // its local +z: (0, 3, 2).
         p.SetEulerAngles({0, 90, 0});
       },
       {0, 3, 2},
       {0, 0, 1}},
      {"parent scales",
       [](Transform&, Transform&, Transform& p) {
         // Unequal on purpose: only y is divided, 3 / 3 = 1, so a mixed-up axis would show.
         p.SetLocalScale({1, 3, 1});
       },
       {2, 1, 0},
       {1, 0, 0}},
      {"parent changes parent",
       [](Transform&, Transform&, Transform& p) { p.SetParent(nullptr, false); },
       {12, 3, 0},
       {1, 0, 0}},
  };
  const Vec3 target{12, 3, 5};
  const Quat facingX = math::Euler(0, 90, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A new scene for each case, so no change carries over into the next.
    Scene scene;
    auto& holder = scene.CreateGameObject("H").transform();
    holder.SetPosition({0, 10, 0});
    auto& grand = scene.CreateGameObject("G").transform();
    grand.SetPosition({10, 0, 0});
    auto& parent = scene.CreateGameObject("P", &grand).transform();
    parent.SetLocalPosition({0, 0, 5});
    auto& child = scene.CreateGameObject("C", &parent).transform();
    // Placing the child once before the change makes the parent's pose be used while it is still
    // the old one. A pose remembered from here would spoil the second placement.
    child.SetPosition(target);
    child.SetRotation(facingX);
    ExpectNear(child.localPosition(), {2, 3, 0});

    c.apply(holder, grand, parent);
    child.SetPosition(target);
    child.SetRotation(facingX);
    ExpectNear(child.localPosition(), c.local);
    ExpectNear(child.localRotation() * math::Forward, c.localForward);
    ExpectNear(child.position(), target);
    ExpectNear(child.forward(), {1, 0, 0});

    // To the bit what the parent's pose, worked out again, gives.
    const Vec3 fresh = Vec3(glm::inverse(parent.localToWorldMatrix()) * engine::Vec4(target, 1));
    // No tolerance here: arithmetic that is equal on paper but done in another order can pass the
    // checks above and fail this one.
    EXPECT_EQ(child.localPosition(), fresh);
    Quat up = parent.localRotation();
    // Each ancestor multiplies from the left, so the product ends as root * ... * parent, the
    // parent's world rotation.
    for (const Transform* t = parent.parent(); t; t = t->parent())
      up = t->localRotation() * up;
    EXPECT_EQ(child.localRotation(), glm::normalize(glm::inverse(up) * facingX));
  }
}

TEST(Math, RotationHelpers) {
  ExpectNear(math::FromToRotation({0, 0, 1}, {0, 1, 0}) * Vec3(0, 0, 1), {0, 1, 0});
  // Opposite vectors have no unique axis to turn about, so only where the vector lands is checked,
  // not the rotation itself.
  ExpectNear(math::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vec3(1, 0, 0), {-1, 0, 0});
  EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90.0f, 1e-3f);
  ExpectNear(math::Slerp(Vec3(0, 0, 1), Vec3(1, 0, 0), 0.5f), {0.7071f, 0, 0.7071f});
  // Halfway between opposite vectors can lie in any perpendicular direction, so none is named. The
  // same call on both sides still fails if the result is NaN.
  ExpectNear(math::Slerp(Vec3(0, 0, 2), Vec3(0, 0, -2), 0.5f),
             math::Slerp(Vec3(0, 0, 2), Vec3(0, 0, -2), 0.5f));
  // The length must stay 2; straight interpolation would pass through zero.
  EXPECT_NEAR(glm::length(math::Slerp(Vec3(0, 0, 2), Vec3(0, 0, -2), 0.5f)), 2.0f, 1e-4f);
  // The short way round, across 360, and not -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
}

// Differs from == in both directions: == calls 0 and -0 equal and a NaN unequal to itself.
TEST(Math, SameBitsTellsSignedZerosApartAndMatchesANaNWithItself) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(math::SameBits(0.0f, -0.0f));
  EXPECT_TRUE(math::SameBits(nan, nan));
  EXPECT_TRUE(math::SameBits(Vec3(1, -0.0f, 3), Vec3(1, -0.0f, 3)));
  // The closest possible miss: z differs by one float step.
  EXPECT_FALSE(math::SameBits(Vec3(1, 2, 3), Vec3(1, 2, std::nextafter(3.0f, 4.0f))));
  EXPECT_FALSE(math::SameBits(Quat(1, 0, 0, 0), Quat(1, 0, 0, -0.0f)));
}

}  // namespace
