#include "effects/SmoothNormals.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Vertices closer than this are the same point of the surface.
constexpr float kWeldDistance = 1e-4f;

std::tuple<long, long, long> PositionKey(const engine::Vec3& p) {
  return {std::lround(p.x / kWeldDistance), std::lround(p.y / kWeldDistance),
          std::lround(p.z / kWeldDistance)};
}

}  // namespace

void SmoothNormals::CopyMesh(const engine::Mesh* source, engine::Mesh* destination) {
  if (!source) throw engine::ArgumentNullException("source");
  if (!destination) throw engine::ArgumentNullException("destination");
  std::vector<engine::Vec3> vertices = source->vertices();
  const int subMeshCount = source->subMeshCount();
  std::vector<std::vector<std::uint32_t>> triangles;
  for (int i = 0; i < subMeshCount; ++i)
    triangles.push_back(source->GetTriangles(i));
  std::vector<engine::Vec2> uv = source->uv();
  std::vector<engine::Vec2> uv2 = source->uv2();
  std::vector<engine::Vec3> normals = source->normals();
  std::vector<engine::Vec4> tangents = source->tangents();
  std::vector<engine::Color32> colors = source->colors32();
  std::string name = source->name();  // taken before clearing, in case both are the same mesh

  destination->Clear();
  destination->SetName(std::move(name));
  destination->SetVertices(std::move(vertices));
  destination->SetSubMeshCount(subMeshCount);
  for (int i = 0; i < subMeshCount; ++i)
    destination->SetTriangles(std::move(triangles[size_t(i)]), i);
  destination->SetUV(std::move(uv));
  destination->SetUV2(std::move(uv2));
  destination->SetTangents(std::move(tangents));
  destination->SetNormals(std::move(normals));
  destination->SetColors32(std::move(colors));
  destination->RecalculateBounds();
}

void SmoothNormals::RecalculateNormals(engine::Mesh& mesh, float angleDegrees) {
  const std::vector<engine::Vec3>& v = mesh.vertices();
  const float cosLimit = std::cos(angleDegrees * engine::math::Deg2Rad);

  // Every triangle's unit normal, and at each welded position the triangles meeting there with
  // their corner angle (angle weighting: a face counts as much as it spans around the point,
  // however it is split into triangles).
  struct Triangle {
    std::uint32_t corners[3];  // vertex indices
    engine::Vec3 unit;         // unit normal; zero when degenerate
  };
  struct Incident {
    size_t triangle;  // index into tris
    float weight;     // the triangle's interior angle at the point, radians
  };
  std::vector<Triangle> tris;
  std::map<std::tuple<long, long, long>, std::vector<Incident>> atPosition;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& idx = mesh.GetTriangles(s);
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Triangle t{{idx[i], idx[i + 1], idx[i + 2]},
                       engine::math::SafeNormalize(
                           glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]))};
      if (t.unit == engine::Vec3(0.0f)) continue;  // degenerate: no direction to give
      tris.push_back(t);
      for (int k = 0; k < 3; ++k) {
        const engine::Vec3& p = v[t.corners[k]];
        const engine::Vec3 e1 = v[t.corners[(k + 1) % 3]] - p, e2 = v[t.corners[(k + 2) % 3]] - p;
        const float weight = engine::math::Angle(e1, e2) * engine::math::Deg2Rad;
        atPosition[PositionKey(p)].push_back({tris.size() - 1, weight});
      }
    }
  }

  // Each corner gathers the faces at its position within the angle of its own face; a vertex
  // shared by several corners averages what its corners gathered.
  std::vector<engine::Vec3> normals(v.size(), engine::Vec3(0.0f));
  for (const Triangle& tri : tris) {
    for (std::uint32_t corner : tri.corners) {
      engine::Vec3 sum(0.0f);
      for (const Incident& other : atPosition[PositionKey(v[corner])]) {
        const engine::Vec3& n = tris[other.triangle].unit;
        if (glm::dot(n, tri.unit) >= cosLimit - 1e-6f) sum += n * other.weight;
      }
      normals[corner] += engine::math::SafeNormalize(sum);
    }
  }
  // Vertices no triangle uses keep the normal they had.
  for (size_t i = 0; i < normals.size(); ++i)
    normals[i] = normals[i] == engine::Vec3(0.0f) && i < mesh.normals().size()
                     ? mesh.normals()[i]
                     : engine::math::SafeNormalize(normals[i]);
  mesh.SetNormals(std::move(normals));
}

void SmoothNormals::Awake() {
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const std::shared_ptr<engine::Mesh>& authored = r->sharedMesh();
    if (!authored) continue;
    auto copy = std::make_shared<engine::Mesh>();
    CopyMesh(authored.get(), copy.get());
    mfs.emplace_back(r);
    originalMeshes.push_back(authored);
    _copies.push_back(copy);
    r->SetSharedMesh(copy);
  }
  Smooth();
  _lastAngle = angle;
}

void SmoothNormals::Smooth() {
  for (const auto& mesh : _copies)
    RecalculateNormals(*mesh, angle);
}

void SmoothNormals::Update() {
  if (!engine::math::Approximately(angle, _lastAngle)) Smooth();
  _lastAngle = angle;
}

void SmoothNormals::OnDestroy() {
  for (size_t i = 0; i < mfs.size(); ++i)
    if (engine::MeshRenderer* r = mfs[i].Get())
      if (r->sharedMesh() == _copies[i]) r->SetSharedMesh(originalMeshes[i]);
  _copies.clear();
  mfs.clear();
  originalMeshes.clear();
}
