/*
 * Tests the shape geometry on its own, without a scene or world. A table of shape pairs checks
 * that the overlap test and the penetration query agree, and that depth and direction are right
 * and reverse when the pair is swapped. The other tests cast rays at capsules, boxes and spheres
 * and ask a turned box for containment and its closest point. Turned boxes matter throughout,
 * because their axis-aligned bounds are larger than the shape itself.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Turns the three unit axes by q, since a box is stored as a centre, its own axes and half sizes
// along them.
Shape TurnedBox(const Vec3& center, const Vec3& half, const Quat& q) {
  const Vec3 axes[3] = {q * math::Right, q * math::Up, q * math::Forward};
  return Shape::Box(center, axes, half);
}

const Shape kSlab = Shape::AxisAlignedBox(Vec3(0.0f), Vec3(1, 0.5f, 1));  // top face at y = 0.5

struct PenetrationCase {
  const char* name;
  Shape a;
  Shape b;
  bool overlap;
  // Depth and normal are not compared in cases without overlap, so those rows hold zeros.
  float depth;  // when overlapping
  Vec3 normal;  // moves a out of b
};

class Penetrations : public ::testing::TestWithParam<PenetrationCase> {};

TEST_P(Penetrations, DepthAndDirection) {
  const PenetrationCase& c = GetParam();
  auto p = geometry::Penetrate(c.a, c.b);
  EXPECT_EQ(geometry::Overlap(c.a, c.b), c.overlap);
  ASSERT_EQ(p.has_value(), c.overlap);
  // Cases without overlap are finished here; the checks below read the result.
  if (!p) return;
  EXPECT_NEAR(p->depth, c.depth, 1e-3f);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(p->normal[i], c.normal[i], 1e-3f) << "axis " << i;
  // The other way round gives the opposite direction.
  auto q = geometry::Penetrate(c.b, c.a);
  ASSERT_TRUE(q);
  EXPECT_NEAR(glm::dot(q->normal, p->normal), -1.0f, 1e-3f);
}

// In SphereCentreInsideSlab the centre is 0.1 below the top, so leaving takes 0.1 + 0.5 = 0.6. In
// CapsuleTiltedIntoCorner the lower end is (0.2, 0.2) from the slab's edge, a distance of
// sqrt(0.08) = 0.283, and the radius 0.5 leaves a depth of 0.217 along the diagonal. In the case
// of turned boxes apart, the bounds begin at 1.05 - 0.707 = 0.343 and overlap the other box, but
// along the diagonal its corner is 0.778 from the centre, beyond the half side of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Penetrations,
    ::testing::Values(
        PenetrationCase{"SphereSphere", Shape::Sphere(Vec3(0.0f), 1),
                        Shape::Sphere(Vec3(1.5f, 0, 0), 1), true, 0.5f, Vec3(-1, 0, 0)},
        PenetrationCase{"SphereOnSlab", Shape::Sphere(Vec3(0, 0.9f, 0), 0.5f), kSlab, true, 0.1f,
                        Vec3(0, 1, 0)},
        PenetrationCase{"SphereCentreInsideSlab", Shape::Sphere(Vec3(0.2f, 0.4f, 0), 0.5f), kSlab,
                        true, 0.6f, Vec3(0, 1, 0)},
        PenetrationCase{"SphereBesideSlab", Shape::Sphere(Vec3(1.4f, 0, 0), 0.5f), kSlab, true,
                        0.1f, Vec3(1, 0, 0)},
        PenetrationCase{"CapsuleStandingBesideSlab",
                        Shape::Capsule(Vec3(2, 0.5f, 0), Vec3(2, 1.5f, 0), 0.5f), kSlab, false, 0,
                        Vec3(0.0f)},
        PenetrationCase{"CapsuleLyingOnSlab",
                        Shape::Capsule(Vec3(-3, 0.9f, 0), Vec3(3, 0.9f, 0), 0.5f), kSlab, true,
                        0.1f, Vec3(0, 1, 0)},
        PenetrationCase{"CapsuleTiltedIntoCorner",
                        Shape::Capsule(Vec3(3, 3, 0), Vec3(1.2f, 0.7f, 0), 0.5f), kSlab, true,
                        0.5f - std::sqrt(0.08f), Vec3(std::sqrt(0.5f), std::sqrt(0.5f), 0)},
        PenetrationCase{
            "CapsuleCapsuleCrossing", Shape::Capsule(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.3f),
            Shape::Capsule(Vec3(0, 0.5f, -1), Vec3(0, 0.5f, 1), 0.3f), true, 0.1f, Vec3(0, -1, 0)},
        PenetrationCase{"BoxOnSlab", Shape::AxisAlignedBox(Vec3(0, 0.9f, 0), Vec3(0.5f)), kSlab,
                        true, 0.1f, Vec3(0, 1, 0)},
        PenetrationCase{"TurnedBoxesApartThoughTheirBoundsMeet",
                        TurnedBox(Vec3(1.05f, 1.05f, 0), Vec3(0.5f), math::Euler(0, 0, 45)),
                        Shape::AxisAlignedBox(Vec3(0.0f), Vec3(0.5f)), false, 0, Vec3(0.0f)},
        PenetrationCase{"TurnedBoxOverlapsAlongX", Shape::AxisAlignedBox(Vec3(0.0f), Vec3(0.5f)),
                        TurnedBox(Vec3(1.1f, 0, 0), Vec3(0.5f), math::Euler(0, 0, 45)), true,
                        0.5f + std::sqrt(0.5f) - 1.1f, Vec3(-1, 0, 0)}),
    [](const ::testing::TestParamInfo<PenetrationCase>& info) {
      return std::string(info.param.name);
    });

TEST(ShapeTest, RaycastAgainstEachKind) {
  const Shape lying = Shape::Capsule(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f);
  auto hit = geometry::Raycast(lying, Vec3(0.3f, 5, 0), math::Down, 100);
  ASSERT_TRUE(hit);
  // The side is met at y = 0.5, so the ray travels 5 - 0.5 = 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  hit = geometry::Raycast(lying, Vec3(5, 0, 0), math::Left, 100);
  ASSERT_TRUE(hit);
  // The segment ends at x = 1 and the cap adds 0.5, so the hit is at 5 - 1.5 = 3.5.
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f) << "meets the end cap";
  EXPECT_FALSE(geometry::Raycast(lying, Vec3(0.0f), math::Up, 100)) << "starts inside";
  EXPECT_FALSE(geometry::Raycast(lying, Vec3(0, 5, 0), math::Up, 100));

  // Turned by 45 degrees, the box points an edge at the ray and reaches sqrt(2) = 1.414 along x
  // and z instead of 1.
  const Shape diamond = TurnedBox(Vec3(0.0f), Vec3(1.0f), math::Euler(0, 45, 0));
  hit = geometry::Raycast(diamond, Vec3(0, 0, -5), math::Forward, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f), 1e-4f) << "meets the turned box's edge";
  // The edge is 3.586 away, more than the reach of 3.
  EXPECT_FALSE(geometry::Raycast(diamond, Vec3(0, 0, -5), math::Forward, 3.0f)) << "beyond reach";

  hit = geometry::Raycast(Shape::Sphere(Vec3(0, 0, 2), 1), Vec3(0.0f), math::Forward, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.0f, 1e-5f);
  // A zero direction cannot be normalized, so it has to count as a miss.
  EXPECT_FALSE(geometry::Raycast(kSlab, Vec3(0, 5, 0), Vec3(0.0f), 100)) << "no direction";
}

TEST(ShapeTest, ContainsAndClosestPointOfATurnedBox) {
  const Shape diamond = TurnedBox(Vec3(0.0f), Vec3(1.0f), math::Euler(0, 45, 0));
  EXPECT_TRUE(diamond.Contains(Vec3(0, 0, 1.4f)));
  // On the x-z plane the turned box holds points with |x| + |z| up to 1.414, and here the sum is
  // 1.8.
  EXPECT_FALSE(diamond.Contains(Vec3(0.9f, 0, 0.9f))) << "inside its bounds, outside the box";
  EXPECT_TRUE(diamond.bounds().Contains(Vec3(0.9f, 0, 0.9f)));
  const Vec3 p = diamond.ClosestPoint(Vec3(2, 0, 2));
  // The nearest point is the middle of the face, 1 from the centre along the diagonal, which is
  // 0.707 on both axes.
  EXPECT_NEAR(p.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(p.z, std::sqrt(0.5f), 1e-4f);
}

}  // namespace
}  // namespace engine
