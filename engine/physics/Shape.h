// Shape: a collider's volume in world space (an oriented box, a sphere or a capsule) and the
// geometric tests the physics world runs on it: bounds, closest point, overlap, penetration depth
// and ray casts. Pure math on values; depends only on engine/math.
#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

struct Shape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Sphere;  // which of the fields below describe the volume
  Vec3 center{0.0f};         // middle of the box, sphere or capsule
  Vec3 axes[3] = {math::Right, math::Up, math::Forward};  // box: unit local axes in world space
  Vec3 halfExtents{0.0f};                                 // box: half size along each of axes
  Vec3 segmentA{0.0f};  // capsule: centre of one end cap (sphere: the centre)
  Vec3 segmentB{0.0f};  // capsule: centre of the other end cap
  float radius = 0.0f;  // sphere and capsule radius

  static Shape Box(const Vec3& center, const Vec3 (&axes)[3], const Vec3& halfExtents);
  static Shape AxisAlignedBox(const Vec3& center, const Vec3& halfExtents);
  static Shape Sphere(const Vec3& center, float radius);
  static Shape Capsule(const Vec3& a, const Vec3& b, float radius);

  // The smallest axis-aligned box around the shape.
  Bounds bounds() const;
  // The point of the shape nearest to p; p itself when p is inside.
  Vec3 ClosestPoint(const Vec3& p) const;
  bool Contains(const Vec3& p) const;
};

// How far two shapes overlap: moving the first shape by normal * depth separates them.
struct Penetration {
  Vec3 normal{0.0f, 1.0f, 0.0f};  // unit direction from the second shape towards the first
  float depth = 0.0f;             // 0 when the shapes just touch
};

// Where a ray meets a shape.
struct ShapeHit {
  float distance = 0.0f;  // along the (unit) ray direction
  Vec3 normal{0.0f};      // surface normal at the hit
};

namespace geometry {

// The penetration of a into b, or nothing when they are apart (touching counts as overlapping).
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b);
bool Overlap(const Shape& a, const Shape& b);
// The first crossing of the ray (unit direction) with the shape's surface within maxDistance.
// A ray that starts inside the shape does not hit it.
std::optional<ShapeHit> Raycast(const Shape& shape, const Vec3& origin, const Vec3& direction,
                                float maxDistance);
// The point of the segment ab nearest to p.
Vec3 ClosestPointOnSegment(const Vec3& a, const Vec3& b, const Vec3& p);

}  // namespace geometry
}  // namespace engine
