/*
 * Spheres and capsules are treated alike, as a core segment grown by a radius, so round-round,
 * round-box and box-box routines cover every pairing. Penetrate picks the routine and flips the
 * normal when it had to swap its arguments; Overlap takes a cheaper route for a round shape
 * against a box. Box work runs in the box's own frame, which relies on unit, perpendicular axes
 * and non-negative half extents: the factories strip the sign from sizes but take the axes as
 * given.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Mostly compared with squared lengths, so a segment shorter than about 1e-6 counts as a point.
constexpr float kTiny = 1e-12f;

// p in the box's own frame (centre at the origin, axes along x, y, z).
Vec3 ToBoxLocal(const Shape& box, const Vec3& p) {
  const Vec3 d = p - box.center;
  return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

Vec3 FromBoxLocal(const Shape& box, const Vec3& q) {
  return box.center + box.axes[0] * q.x + box.axes[1] * q.y + box.axes[2] * q.z;
}

// Signed distance from a local point to the box surface: negative inside.
float BoxSignedDistance(const Vec3& h, const Vec3& q) {
  // With h = (1, 1, 1), q = (2, 0, 0) gives d = (1, -1, -1), so outside is 1 and inside 0; q =
  // (0.5, 0, 0) gives d = (-0.5, -1, -1), so outside is 0 and inside -0.5.
  const Vec3 d = glm::abs(q) - h;
  const float outside = glm::length(glm::max(d, Vec3(0.0f)));
  const float inside = std::min(std::max(d.x, std::max(d.y, d.z)), 0.0f);
  return outside + inside;
}

// The core of a round shape: the segment a sphere or capsule is built around.
void RoundCore(const Shape& s, Vec3& a, Vec3& b) {
  if (s.kind == Shape::Kind::Sphere) {
    a = b = s.center;
  } else {
    a = s.segmentA;
    b = s.segmentB;
  }
}

// Closest points of the segments p1q1 and p2q2.
void ClosestSegmentPoints(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1,
                          Vec3& c2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  // Zero-length segments, such as sphere cores, get their own branches because a and e are
  // divisors below.
  if (a <= kTiny && e <= kTiny) {
    s = t = 0.0f;
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2), denom = a * e - b * b;
      // For parallel segments denom is near zero and no single s is best, so s starts at 0 and t
      // follows from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // When the best t for this s lies beyond an end, t is clamped and s is solved again for that
      // end; keeping the old s would give a pair that is not the closest.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

std::optional<Penetration> RoundVsRound(const Shape& a, const Shape& b) {
  Vec3 a0, a1, b0, b1, pa, pb;
  RoundCore(a, a0, a1);
  RoundCore(b, b0, b1);
  ClosestSegmentPoints(a0, a1, b0, b1, pa, pb);
  const Vec3 d = pa - pb;
  const float dist = glm::length(d);
  const float depth = a.radius + b.radius - dist;
  if (!(depth >= 0.0f)) return std::nullopt;  // also rejects NaN
  Penetration p;
  p.depth = depth;
  // Cores that cross give no direction to separate along, so up is used instead of dividing by
  // almost zero.
  p.normal = dist > 1e-6f ? d / dist : math::Up;
  return p;
}

// The t in [0, 1] where the convex function f is smallest: golden-section search, after a look
// at the slopes at both ends (the common cases: a capsule standing on a box or lying along a
// wall have their minimum at an end or along a flat stretch). With reach set, the search stops
// early at any t where f is within reach and returns it.
template <class F>
float ArgMinConvex(F&& f, std::optional<float> reach = std::nullopt) {
  const float f0 = f(0.0f), f1 = f(1.0f);
  if (reach && f0 <= *reach) return 0.0f;
  if (reach && f1 <= *reach) return 1.0f;
  // Because f is convex, an end where f does not fall just inside the segment is already a
  // minimum, so one probe per end settles it.
  constexpr float kProbe = 1e-3f;
  if (f0 <= f(kProbe)) return 0.0f;
  if (f1 <= f(1.0f - kProbe)) return 1.0f;
  constexpr float kRatio = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
  float fx1 = f(x1), fx2 = f(x2);
  // Each round drops the part of the bracket that cannot hold the minimum and reuses one inner
  // sample, which works because the ratio squared equals one minus the ratio. 24 rounds shrink the
  // bracket to about 1e-5 of the segment.
  for (int i = 0; i < 24; ++i) {
    if (reach && fx1 <= *reach) return x1;
    if (reach && fx2 <= *reach) return x2;
    if (fx1 < fx2) {
      hi = x2;
      x2 = x1;
      fx2 = fx1;
      x1 = hi - kRatio * (hi - lo);
      fx1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      fx1 = fx2;
      x2 = lo + kRatio * (hi - lo);
      fx2 = f(x2);
    }
  }
  return (lo + hi) * 0.5f;
}

// A sphere or capsule against an oriented box. The signed distance to a box is convex along a
// segment, so the deepest (or nearest) point of the core is found by ArgMinConvex. With
// overlapOnly the search stops at the first point within reach and the depth is left rough.
std::optional<Penetration> RoundVsBox(const Shape& round, const Shape& box,
                                      bool overlapOnly = false) {
  Vec3 s0, s1;
  RoundCore(round, s0, s1);
  const Vec3 l0 = ToBoxLocal(box, s0), l1 = ToBoxLocal(box, s1);
  const Vec3& h = box.halfExtents;
  float best = 0.0f;
  if (glm::dot(l1 - l0, l1 - l0) > kTiny) {
    auto f = [&](float t) { return BoxSignedDistance(h, l0 + (l1 - l0) * t); };
    best = ArgMinConvex(f, overlapOnly ? std::optional<float>(round.radius) : std::nullopt);
  }
  const Vec3 q = l0 + (l1 - l0) * best;
  const float sd = BoxSignedDistance(h, q);
  if (!(sd <= round.radius)) return std::nullopt;  // also rejects NaN
  if (overlapOnly) return Penetration{};
  Penetration p;
  p.depth = round.radius - sd;
  if (sd > 1e-6f) {
    // The difference between q and its clamped copy points straight away from the box, at edges
    // and corners too; it is then turned back into world axes.
    const Vec3 closest = glm::clamp(q, -h, h);
    const Vec3 n = (q - closest) / glm::length(q - closest);
    p.normal = box.axes[0] * n.x + box.axes[1] * n.y + box.axes[2] * n.z;
  } else {
    // Inside (or on the surface): leave through the nearest face.
    const Vec3 d = glm::abs(q) - h;
    // The largest entry of d marks the nearest face. With h = (1, 1, 1) and q = (0.2, -0.9, 0), d
    // = (-0.8, -0.1, -1), so axis is 1, the normal is minus that axis and the depth is radius +
    // 0.1.
    int axis = 0;
    if (d.y > d[axis]) axis = 1;
    if (d.z > d[axis]) axis = 2;
    p.normal = box.axes[axis] * (q[axis] < 0.0f ? -1.0f : 1.0f);
  }
  return p;
}

// Separating axis test: boxes are apart exactly when their projections are disjoint on one of 15
// axes, the 3 face directions of each box and the 9 cross products of their edges. The shallowest
// overlap supplies depth and normal.
std::optional<Penetration> BoxVsBox(const Shape& a, const Shape& b) {
  const Vec3 d = a.center - b.center;
  Penetration best;
  best.depth = std::numeric_limits<float>::max();
  auto test = [&](Vec3 axis, float bias) {
    const float len2 = glm::dot(axis, axis);
    if (len2 < 1e-6f) return true;  // parallel edges: covered by the face axes
    axis /= std::sqrt(len2);
    // ra and rb are half the projected lengths. For aligned boxes with half extents of 1 and d =
    // (1.5, 0, 0), the overlap is 1 + 1 - 1.5 = 0.5 along x and 2 along y and z, so a leaves by
    // 0.5 along +x.
    float ra = 0.0f, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += a.halfExtents[i] * std::abs(glm::dot(a.axes[i], axis));
      rb += b.halfExtents[i] * std::abs(glm::dot(b.axes[i], axis));
    }
    const float dist = glm::dot(d, axis);
    const float overlap = ra + rb - std::abs(dist);
    if (!(overlap >= 0.0f)) return false;  // also rejects NaN
    if (overlap + bias < best.depth) {
      best.depth = overlap;
      best.normal = dist >= 0.0f ? axis : -axis;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!test(a.axes[i], 0.0f) || !test(b.axes[i], 0.0f)) return std::nullopt;
  // Edge axes win only when clearly shallower, so resting boxes separate along a face.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(glm::cross(a.axes[i], b.axes[j]), 1e-4f)) return std::nullopt;
  return best;
}

// Needs a unit d, which removes the leading coefficient of the quadratic. With r = 1, m = (-3, 0,
// 0) and d = (1, 0, 0), b = -3, cc = 8 and disc = 1, so t = 3 - 1 = 2.
std::optional<float> RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d) {
  const Vec3 m = o - c;
  const float b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
  if (cc <= 0.0f) return std::nullopt;  // starts inside
  const float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return t;
}

}  // namespace

Shape Shape::Box(const Vec3& center, const Vec3 (&axes)[3], const Vec3& halfExtents) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  for (int i = 0; i < 3; ++i)
    s.axes[i] = axes[i];
  s.halfExtents = glm::abs(halfExtents);
  return s;
}

Shape Shape::AxisAlignedBox(const Vec3& center, const Vec3& halfExtents) {
  const Vec3 axes[3] = {math::Right, math::Up, math::Forward};
  return Box(center, axes, halfExtents);
}

Shape Shape::Sphere(const Vec3& center, float radius) {
  Shape s;
  s.kind = Kind::Sphere;
  s.center = s.segmentA = s.segmentB = center;
  s.radius = std::abs(radius);
  return s;
}

Shape Shape::Capsule(const Vec3& a, const Vec3& b, float radius) {
  Shape s;
  s.kind = Kind::Capsule;
  s.center = (a + b) * 0.5f;
  s.segmentA = a;
  s.segmentB = b;
  s.radius = std::abs(radius);
  return s;
}

Bounds Shape::bounds() const {
  switch (kind) {
    case Kind::Box: {
      // The axes' absolute reaches add up: half extents of 1 turned 45 degrees about y reach 0.707
      // + 0.707 = 1.414 along x.
      Vec3 e{0.0f};
      for (int i = 0; i < 3; ++i)
        e += glm::abs(axes[i]) * halfExtents[i];
      return {center, e};
    }
    case Kind::Sphere:
      return {center, Vec3(radius)};
    case Kind::Capsule:
      return Bounds::FromMinMax(glm::min(segmentA, segmentB) - Vec3(radius),
                                glm::max(segmentA, segmentB) + Vec3(radius));
  }
  return {};
}

Vec3 Shape::ClosestPoint(const Vec3& p) const {
  if (kind == Kind::Box)
    return FromBoxLocal(*this, glm::clamp(ToBoxLocal(*this, p), -halfExtents, halfExtents));
  Vec3 a, b;
  RoundCore(*this, a, b);
  const Vec3 q = geometry::ClosestPointOnSegment(a, b, p);
  const Vec3 d = p - q;
  const float dist = glm::length(d);
  if (dist <= radius) return p;
  return q + d * (radius / dist);
}

bool Shape::Contains(const Vec3& p) const {
  if (kind == Kind::Box) {
    const Vec3 q = glm::abs(ToBoxLocal(*this, p));
    // The slack keeps points that rounding placed just off a face, such as results of
    // ClosestPoint, counted as contained.
    const Vec3 h = halfExtents + Vec3(1e-5f);
    return q.x <= h.x && q.y <= h.y && q.z <= h.z;
  }
  Vec3 a, b;
  RoundCore(*this, a, b);
  const Vec3 d = p - geometry::ClosestPointOnSegment(a, b, p);
  return glm::dot(d, d) <= radius * radius + 1e-6f;
}

namespace geometry {

Vec3 ClosestPointOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 <= kTiny) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

bool Overlap(const Shape& a, const Shape& b) {
  const bool aBox = a.kind == Shape::Kind::Box, bBox = b.kind == Shape::Kind::Box;
  if (aBox != bBox) return RoundVsBox(aBox ? b : a, aBox ? a : b, true).has_value();
  return Penetrate(a, b).has_value();
}

std::optional<Penetration> Penetrate(const Shape& a, const Shape& b) {
  const bool aBox = a.kind == Shape::Kind::Box, bBox = b.kind == Shape::Kind::Box;
  if (aBox && bBox) return BoxVsBox(a, b);
  if (!aBox && !bBox) return RoundVsRound(a, b);
  if (bBox) return RoundVsBox(a, b);
  auto p = RoundVsBox(b, a);
  if (p) p->normal = -p->normal;
  return p;
}

std::optional<ShapeHit> Raycast(const Shape& shape, const Vec3& origin, const Vec3& direction,
                                float maxDistance) {
  const Vec3 d = math::SafeNormalize(direction);
  // A unit vector has squared length 1, so less than 0.5 means the direction could not be
  // normalised. The negated comparison also turns away a NaN maxDistance.
  if (glm::dot(d, d) < 0.5f || !(maxDistance >= 0.0f)) return std::nullopt;
  std::optional<ShapeHit> hit;
  auto consider = [&](float t, const Vec3& normal) {
    if (t <= maxDistance && (!hit || t < hit->distance)) hit = ShapeHit{t, normal};
  };

  if (shape.kind == Shape::Kind::Box) {
    const Vec3 o = ToBoxLocal(shape, origin);
    const Vec3 ld{glm::dot(d, shape.axes[0]), glm::dot(d, shape.axes[1]),
                  glm::dot(d, shape.axes[2])};
    const Vec3& h = shape.halfExtents;
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) return std::nullopt;
    // Slab test: tmin is the latest entry and tmax the earliest exit over the three axes, and the
    // ray misses once tmin passes tmax. With h.x = 1, o.x = -3 and ld.x = 1, t1 = 2 and t2 = 4, so
    // x is entered at 2 and the normal is -x.
    float tmin = 0.0f, tmax = std::numeric_limits<float>::max();
    int hitAxis = -1;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(ld[i]) < 1e-9f) {
        if (std::abs(o[i]) > h[i]) return std::nullopt;
        continue;
      }
      float t1 = (-h[i] - o[i]) / ld[i], t2 = (h[i] - o[i]) / ld[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > tmin) {
        tmin = t1;
        hitAxis = i;
      }
      tmax = std::min(tmax, t2);
      if (tmin > tmax) return std::nullopt;
    }
    if (hitAxis < 0) return std::nullopt;
    consider(tmin, shape.axes[hitAxis] * (ld[hitAxis] > 0.0f ? -1.0f : 1.0f));
    return hit;
  }

  Vec3 a, b;
  RoundCore(shape, a, b);
  const float r = shape.radius;
  {
    const Vec3 q = origin - ClosestPointOnSegment(a, b, origin);
    if (glm::dot(q, q) <= r * r) return std::nullopt;  // starts inside
  }
  // A capsule's surface is two end spheres and a side wall, and consider keeps the nearest hit. A
  // sphere crossing buried inside the capsule cannot win, since the outer surface is crossed
  // sooner.
  for (const Vec3& c : {a, b})
    if (auto t = RaySphere(c, r, origin, d)) consider(*t, glm::normalize(origin + d * *t - c));
  const Vec3 axis = b - a;
  const float len = glm::length(axis);
  if (len > 1e-6f) {
    const Vec3 u = axis / len, m = origin - a;
    // Removing the parts along u reduces the side wall to a circle of radius r across the axis. A
    // ray along the axis leaves qa near zero and can meet only the end spheres.
    const Vec3 mp = m - u * glm::dot(m, u), dp = d - u * glm::dot(d, u);
    const float qa = glm::dot(dp, dp), qb = glm::dot(mp, dp), qc = glm::dot(mp, mp) - r * r;
    const float disc = qb * qb - qa * qc;
    if (qa > kTiny && disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float along = glm::dot(m + d * t, u);
      // The solved cylinder has no ends, so along limits hits to the stretch between the cap
      // centres.
      if (t >= 0.0f && along >= 0.0f && along <= len) consider(t, glm::normalize(mp + dp * t));
    }
  }
  return hit;
}

}  // namespace geometry
}  // namespace engine
