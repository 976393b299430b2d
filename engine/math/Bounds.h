// Bounds: an axis-aligned box given by centre and extents (half sizes), used by physics and by
// renderer bounds.
#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{0.0f};   // middle of the box
  Vec3 extents{0.0f};  // half of the size on each axis

  static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }

  bool Contains(const Vec3& p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vec3 d = glm::abs(center - o.center), e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
  void Expand(float amount) { extents += Vec3(amount * 0.5f); }
  Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, min(), max()); }
  // The box that holds this one after transforming it by m (rotation and scale included).
  Bounds Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Vec3 e{0.0f};
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row)
        e[row] += std::abs(m[col][row]) * extents[col];
    return {c, e};
  }
};

}  // namespace engine
