/*
 * Turns shape parameters into triangle meshes and remembers the results. Each public function at
 * the end packs its arguments into a key and asks Cached for the mesh; on a miss, Cached runs the
 * matching Make function. That function feeds a MeshBuilder with grids and discs of points, and
 * Build hands the gathered arrays to a Mesh. The Make functions ignore winding and collapsed
 * corners, because MeshBuilder settles both for each triangle. It takes the facing from the vertex
 * normals, so these must point outward.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

namespace engine::Shapes {

namespace {

constexpr float kTau = 2.0f * math::kPi;

struct SurfacePoint {
  Vec3 position;  // object space
  Vec3 normal;    // outward unit normal
  Vec2 uv;        // texture coordinates
};

// Accumulates grids of quads; each triangle is wound so that it faces along its vertices' normals.
class MeshBuilder {
 public:
  // at(i, j) gives the point at grid corner (i, j); a template, so it is inlined into the loop.
  template <class At>
  void Grid(int nu, int nv, At&& at) {
    // Indices start after the vertices already held, so several grids and discs can share one
    // builder. With 4 vertices present, a 1 x 1 grid adds vertices 4 to 7 and offers the triangles
    // (4, 5, 7) and (4, 7, 6).
    const auto base = std::uint32_t(positions_.size());
    const std::size_t points = std::size_t(nu + 1) * std::size_t(nv + 1);
    positions_.reserve(positions_.size() + points);
    normals_.reserve(normals_.size() + points);
    uvs_.reserve(uvs_.size() + points);
    indices_.reserve(indices_.size() + std::size_t(nu) * std::size_t(nv) * 6);
    // Rows are stored one after another with i running fastest; the index arithmetic below depends
    // on this order.
    for (int j = 0; j <= nv; ++j)
      for (int i = 0; i <= nu; ++i)
        Add(at(i, j));
    const auto row = std::uint32_t(nu + 1);
    for (int j = 0; j < nv; ++j) {
      for (int i = 0; i < nu; ++i) {
        const std::uint32_t a = base + std::uint32_t(j) * row + std::uint32_t(i);
        Triangle(a, a + 1, a + row + 1);
        Triangle(a, a + row + 1, a + row);
      }
    }
  }

  // A flat disc at height y facing +y (up) or -y.
  void Disc(float radius, float y, bool up, int segments) {
    // A disc adds its own vertices even where a side wall has some at the same place, so the cap
    // keeps its flat normal and the rim stays a sharp edge.
    const auto centre = std::uint32_t(positions_.size());
    const Vec3 n = up ? math::Up : math::Down;
    Add({Vec3(0, y, 0), n, Vec2(0.5f)});
    // The last rim point repeats the first, so the fan needs no wrap-around: 24 segments add 26
    // vertices, and the last triangle uses centre, centre + 24 and centre + 25.
    for (int i = 0; i <= segments; ++i) {
      const float a = kTau * float(i) / float(segments);
      Add({Vec3(std::cos(a) * radius, y, std::sin(a) * radius), n,
           Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a))});
    }
    for (int i = 0; i < segments; ++i)
      Triangle(centre, centre + 1 + std::uint32_t(i), centre + 2 + std::uint32_t(i));
  }

  // Moves the arrays out, so it ends the builder's use: call it once, after the last Grid or Disc.
  Mesh Build(const char* name) {
    Mesh mesh(name);
    // Read before the move below empties positions_.
    const std::size_t count = positions_.size();
    mesh.SetVertices(std::move(positions_));
    mesh.SetNormals(std::move(normals_));
    mesh.SetUV(std::move(uvs_));
    mesh.SetColors32(std::vector<Color32>(count));
    mesh.SetTriangles(std::move(indices_), 0);
    mesh.RecalculateTangents();
    return mesh;
  }

 private:
  void Add(const SurfacePoint& p) {
    positions_.push_back(p.position);
    normals_.push_back(p.normal);
    uvs_.push_back(p.uv);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // This is a squared length, so a triangle is dropped when its cross product is shorter than
    // 1e-7. Its vertices stay in the arrays; only the indices are left out.
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole): nothing to draw
    const Vec3 n = normals_[a] + normals_[b] + normals_[c];
    // A 1 x 1 plane's first triangle (0,0,0), (1,0,0), (1,0,1) has the cross product (0,-1,0),
    // against normals that sum to (0,3,0). The dot product is -3, so b and c swap and the triangle
    // faces up.
    if (glm::dot(face, n) < 0.0f) std::swap(b, c);
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }

  std::vector<Vec3> positions_;         // vertex positions
  std::vector<Vec3> normals_;           // vertex normals
  std::vector<Vec2> uvs_;               // vertex UVs
  std::vector<std::uint32_t> indices_;  // triangle list
};

// The six faces of an axis-aligned box as (normal axis, sign) with two in-plane axes.
struct Face {
  int axis;    // 0 x, 1 y, 2 z
  float sign;  // +1 or -1
};
constexpr Face kFaces[6] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};

// The in-plane axes follow the normal axis cyclically: for axis 1 (y), s runs along z and t along
// x. Callers must derive u and v the same way, or sizes and UVs land on the wrong axes.
Vec3 FacePoint(const Face& f, float s, float t, const Vec3& half) {
  Vec3 p(0.0f);
  const int u = (f.axis + 1) % 3, v = (f.axis + 2) % 3;
  p[f.axis] = f.sign * half[f.axis];
  p[u] = s;
  p[v] = t;
  return p;
}

int AtLeast3(int n) {
  return std::max(n, 3);
}

Mesh MakeBox(const Vec3& size) {
  MeshBuilder b;
  const Vec3 half = size * 0.5f;
  // Faces share no vertices, which gives 24 in all, so each corner can carry three different flat
  // normals.
  for (const Face& f : kFaces) {
    const int u = (f.axis + 1) % 3, v = (f.axis + 2) % 3;
    Vec3 n(0.0f);
    n[f.axis] = f.sign;
    b.Grid(1, 1, [&](int i, int j) {
      const float s = (float(i) - 0.5f) * size[u], t = (float(j) - 0.5f) * size[v];
      return SurfacePoint{FacePoint(f, s, t, half), n, Vec2(float(i), float(j))};
    });
  }
  return b.Build("Box");
}

Mesh MakeRoundedBox(const Vec3& size, float radius, int segments) {
  const Vec3 half = size * 0.5f;
  // A larger radius would make inner negative on the shortest side and turn the clamp range below
  // inside out.
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - Vec3(r);
  segments = std::max(segments, 1);
  // Grid lines along one axis: the rounded margin on each side gets `segments` steps.
  auto coords = [&](int axis) {
    std::vector<float> c;
    // With size 2, radius 0.5 and 4 segments the lines are -1, -0.875, -0.75, -0.625, -0.5, then
    // 0.5 up to 1. The single wide step between the two halves is the flat part of the face.
    for (int k = 0; k <= segments; ++k)
      c.push_back(-half[axis] + r * float(k) / float(segments));
    for (int k = 0; k <= segments; ++k)
      c.push_back(inner[axis] + r * float(k) / float(segments));
    return c;
  };
  const std::array<std::vector<float>, 3> lines = {coords(0), coords(1), coords(2)};
  MeshBuilder b;
  for (const Face& f : kFaces) {
    const int u = (f.axis + 1) % 3, v = (f.axis + 2) % 3;
    const std::vector<float>& cu = lines[std::size_t(u)];
    const std::vector<float>& cv = lines[std::size_t(v)];
    b.Grid(int(cu.size()) - 1, int(cv.size()) - 1, [&](int i, int j) {
      const Vec3 p = FacePoint(f, cu[std::size_t(i)], cv[std::size_t(j)], half);
      // The nearest point of the inner box is the centre of the rounding, and the vertex goes r
      // away from it towards p. On the flat part this gives p back; for half 1 and r 0.5, the
      // corner (1,1,1) moves to about 0.79 on each axis. Neighbouring faces start from the same p
      // along their common edge, so they meet with matching normals.
      const Vec3 core = glm::clamp(p, -inner, inner);
      Vec3 n = math::SafeNormalize(p - core);
      // With radius 0, p and core coincide and leave no direction, so the face's own normal is
      // used. The margin lines coincide as well, and Triangle drops the empty strips.
      if (n == Vec3(0.0f)) n[f.axis] = f.sign;
      const Vec2 uv((p[u] / size[u]) + 0.5f, (p[v] / size[v]) + 0.5f);
      return SurfacePoint{core + n * r, n, uv};
    });
  }
  return b.Build("RoundedBox");
}

Mesh MakeCylinder(float radius, float height, int segments) {
  segments = AtLeast3(segments);
  MeshBuilder b;
  const float h = height * 0.5f;
  // The column at i == segments repeats the first one's position with u = 1 instead of 0; sharing
  // those vertices would squeeze the whole texture backwards into the last segment.
  b.Grid(segments, 1, [&](int i, int j) {
    const float a = kTau * float(i) / float(segments);
    const Vec3 n(std::cos(a), 0.0f, std::sin(a));
    return SurfacePoint{Vec3(n.x * radius, j == 0 ? -h : h, n.z * radius), n,
                        Vec2(float(i) / float(segments), float(j))};
  });
  b.Disc(radius, h, true, segments);
  b.Disc(radius, -h, false, segments);
  return b.Build("Cylinder");
}

Mesh MakeSphere(float radius, int segments, int rings) {
  segments = AtLeast3(segments);
  rings = std::max(rings, 2);
  MeshBuilder b;
  b.Grid(segments, rings, [&](int i, int j) {
    const float lon = kTau * float(i) / float(segments);
    // Latitude runs from -90 to +90 degrees. The first and last rows each collapse to a pole,
    // where Triangle drops one of the two triangles of each quad.
    const float lat = math::kPi * (float(j) / float(rings) - 0.5f);
    const Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    return SurfacePoint{n * radius, n, Vec2(float(i) / float(segments), float(j) / float(rings))};
  });
  return b.Build("Sphere");
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
  segments = AtLeast3(segments);
  rings = std::max(rings, 2);
  // Half the length of the straight wall. Radius 0.5 and height 2 give 0.5; a height below 2 *
  // radius gives 0, and the shape becomes a sphere.
  const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
  const float total = 2.0f * straight + 2.0f * radius;
  MeshBuilder b;
  // Rows 0..rings are the lower hemisphere, rings+1..2*rings+1 the upper one (equator twice).
  b.Grid(segments, 2 * rings + 1, [&](int i, int j) {
    const bool upper = j > rings;
    // Rows rings and rings + 1 both get k = rings, so latitude 0, but are shifted down and up: the
    // quads between them form the wall. With no straight part they have no area and are dropped.
    const int k = upper ? j - 1 : j;
    const float lon = kTau * float(i) / float(segments);
    const float lat = math::kPi * (float(k) / float(2 * rings) - 0.5f);
    const Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    const Vec3 p = n * radius + Vec3(0, upper ? straight : -straight, 0);
    return SurfacePoint{p, n, Vec2(float(i) / float(segments), (p.y + total * 0.5f) / total)};
  });
  return b.Build("Capsule");
}

Mesh MakeCone(float radius, float height, int segments) {
  segments = AtLeast3(segments);
  MeshBuilder b;
  const float h = height * 0.5f;
  // The angle by which the side normals tilt upward: equal radius and height give 45 degrees, and
  // a tall thin cone gives nearly horizontal normals.
  const float slope = std::atan2(radius, height);
  b.Grid(segments, 1, [&](int i, int j) {
    const float a = kTau * float(i) / float(segments);
    const Vec3 n = glm::normalize(
        Vec3(std::cos(a) * std::cos(slope), std::sin(slope), std::sin(a) * std::cos(slope)));
    // The apex is a full row of coincident vertices rather than one, so each keeps the normal and
    // u of its own direction around the side.
    const float ring = j == 0 ? radius : 0.0f;
    return SurfacePoint{Vec3(std::cos(a) * ring, j == 0 ? -h : h, std::sin(a) * ring), n,
                        Vec2(float(i) / float(segments), float(j))};
  });
  b.Disc(radius, -h, false, segments);
  return b.Build("Cone");
}

Mesh MakeTorus(float majorRadius, float minorRadius, int segments, int sides) {
  segments = AtLeast3(segments);
  sides = AtLeast3(sides);
  MeshBuilder b;
  // t goes round the ring and p round the tube. Both directions repeat their first line at the
  // end, so the UVs reach 1 on either seam.
  b.Grid(segments, sides, [&](int i, int j) {
    const float t = kTau * float(i) / float(segments), p = kTau * float(j) / float(sides);
    const Vec3 n(std::cos(p) * std::cos(t), std::sin(p), std::cos(p) * std::sin(t));
    const Vec3 centre(std::cos(t) * majorRadius, 0.0f, std::sin(t) * majorRadius);
    return SurfacePoint{centre + n * minorRadius, n,
                        Vec2(float(i) / float(segments), float(j) / float(sides))};
  });
  return b.Build("Torus");
}

Mesh MakePlane(float width, float depth, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  MeshBuilder b;
  b.Grid(subdivisions, subdivisions, [&](int i, int j) {
    const float s = float(i) / float(subdivisions), t = float(j) / float(subdivisions);
    return SurfacePoint{Vec3((s - 0.5f) * width, 0.0f, (t - 0.5f) * depth), math::Up, Vec2(s, t)};
  });
  return b.Build("Plane");
}

Mesh MakeQuad() {
  MeshBuilder b;
  b.Grid(1, 1, [&](int i, int j) {
    return SurfacePoint{Vec3(float(i) - 0.5f, float(j) - 0.5f, 0.0f), math::Back,
                        Vec2(float(i), float(j))};
  });
  return b.Build("Quad");
}

// The meshes already built, by shape and parameters: scene builders ask for the same few shapes
// at every scene load, and copying one costs far less than building it again. Every caller gets
// its own copy, so what one does to its mesh touches no other.
enum class Kind : std::uint32_t {
  Box,
  RoundedBox,
  Cylinder,
  Sphere,
  Capsule,
  Cone,
  Torus,
  Plane,
  Quad
};
using Key = std::array<std::uint32_t, 6>;
constexpr std::size_t kMaxCached = 4096;  // past this many shapes, build without keeping

std::uint32_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}
std::uint32_t Bits(int i) {
  return std::bit_cast<std::uint32_t>(i);
}

template <class Build>
Mesh Cached(const Key& key, Build&& build) {
  // Each public function passes a lambda of its own type, so each gets its own instantiation with
  // its own map, and kMaxCached limits each shape separately.
  static std::map<Key, Mesh> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  Mesh mesh = build();
  // Nothing is evicted: once the map is full, shapes already in it are still found, and new ones
  // are built on every call.
  if (cache.size() < kMaxCached) cache.emplace(key, mesh);
  return mesh;
}

}  // namespace

Mesh Box(const Vec3& size) {
  return Cached({Bits(size.x), Bits(size.y), Bits(size.z), 0, 0, std::uint32_t(Kind::Box)},
                [&] { return MakeBox(size); });
}
Mesh RoundedBox(const Vec3& size, float radius, int segments) {
  return Cached({Bits(size.x), Bits(size.y), Bits(size.z), Bits(radius), Bits(segments),
                 std::uint32_t(Kind::RoundedBox)},
                [&] { return MakeRoundedBox(size, radius, segments); });
}
// The key holds the arguments as passed, before the Make function raises them: 2 and 3 segments
// give equal meshes under two entries.
Mesh Cylinder(float radius, float height, int segments) {
  return Cached({Bits(radius), Bits(height), Bits(segments), 0, 0, std::uint32_t(Kind::Cylinder)},
                [&] { return MakeCylinder(radius, height, segments); });
}
Mesh Sphere(float radius, int segments, int rings) {
  return Cached({Bits(radius), Bits(segments), Bits(rings), 0, 0, std::uint32_t(Kind::Sphere)},
                [&] { return MakeSphere(radius, segments, rings); });
}
Mesh Capsule(float radius, float height, int segments, int rings) {
  return Cached(
      {Bits(radius), Bits(height), Bits(segments), Bits(rings), 0, std::uint32_t(Kind::Capsule)},
      [&] { return MakeCapsule(radius, height, segments, rings); });
}
Mesh Cone(float radius, float height, int segments) {
  return Cached({Bits(radius), Bits(height), Bits(segments), 0, 0, std::uint32_t(Kind::Cone)},
                [&] { return MakeCone(radius, height, segments); });
}
Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
  return Cached({Bits(majorRadius), Bits(minorRadius), Bits(segments), Bits(sides), 0,
                 std::uint32_t(Kind::Torus)},
                [&] { return MakeTorus(majorRadius, minorRadius, segments, sides); });
}
Mesh Plane(float width, float depth, int subdivisions) {
  return Cached({Bits(width), Bits(depth), Bits(subdivisions), 0, 0, std::uint32_t(Kind::Plane)},
                [&] { return MakePlane(width, depth, subdivisions); });
}
// Without parameters the key is constant, so the quad is built once and copied from then on.
Mesh Quad() {
  return Cached({0, 0, 0, 0, 0, std::uint32_t(Kind::Quad)}, [] { return MakeQuad(); });
}

}  // namespace engine::Shapes
