#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
  normals_ = std::move(n);
  Touch();
}
void Mesh::SetTangents(std::vector<Vec4> t) {
  tangents_ = std::move(t);
  Touch();
}
void Mesh::SetUV(std::vector<Vec2> uv) {
  uv_ = std::move(uv);
  Touch();
}
void Mesh::SetUV2(std::vector<Vec2> uv) {
  uv2_ = std::move(uv);
  Touch();
}
void Mesh::SetColors32(std::vector<Color32> c) {
  colors_ = std::move(c);
  Touch();
}
void Mesh::SetColor(const Vec4& rgba) {
  colors_.assign(vertices_.size(), render::ToColor32(rgba));
  Touch();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) throw ArgumentOutOfRangeException("count");
  subMeshes_.resize(std::size_t(count));
  Touch();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) throw ArgumentOutOfRangeException("subMesh");
  return subMeshes_[std::size_t(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw ArgumentOutOfRangeException("subMesh");
  if (indices.size() % 3 != 0) throw ArgumentOutOfRangeException("indices");
  const auto limit = std::uint32_t(vertices_.size());
  if (std::any_of(indices.begin(), indices.end(), [limit](std::uint32_t i) { return i >= limit; }))
    throw ArgumentOutOfRangeException("indices");
  if (subMesh >= subMeshCount()) subMeshes_.resize(std::size_t(subMesh) + 1);
  subMeshes_[std::size_t(subMesh)] = std::move(indices);
  Touch();
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  all.reserve(triangleCount() * 3);
  for (const auto& s : subMeshes_)
    all.insert(all.end(), s.begin(), s.end());
  return all;
}

std::size_t Mesh::triangleCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes_)
    n += s.size() / 3;
  return n;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  subMeshes_.clear();
  bounds_ = {};
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> n(vertices_.size(), Vec3(0.0f));
  for (const auto& s : subMeshes_) {
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vec3 &a = vertices_[s[i]], &b = vertices_[s[i + 1]], &c = vertices_[s[i + 2]];
      const Vec3 face = glm::cross(b - a, c - a);  // length is twice the area: area weighting
      n[s[i]] += face;
      n[s[i + 1]] += face;
      n[s[i + 2]] += face;
    }
  }
  for (Vec3& v : n)
    v = math::SafeNormalize(v);
  normals_ = std::move(n);
  Touch();
}

void Mesh::RecalculateTangents() {
  const std::size_t count = vertices_.size();
  std::vector<Vec3> tan(count, Vec3(0.0f)), bit(count, Vec3(0.0f));
  if (uv_.size() == count && normals_.size() == count) {
    for (const auto& s : subMeshes_) {
      for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
        const std::uint32_t i0 = s[i], i1 = s[i + 1], i2 = s[i + 2];
        const Vec3 e1 = vertices_[i1] - vertices_[i0], e2 = vertices_[i2] - vertices_[i0];
        const Vec2 d1 = uv_[i1] - uv_[i0], d2 = uv_[i2] - uv_[i0];
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;
        const float r = 1.0f / det;
        const Vec3 t = (e1 * d2.y - e2 * d1.y) * r, b = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t k : {i0, i1, i2}) {
          tan[k] += t;
          bit[k] += b;
        }
      }
    }
  }
  std::vector<Vec4> out(count, Vec4(1, 0, 0, 1));
  for (std::size_t k = 0; k < count && normals_.size() == count; ++k) {
    const Vec3& nrm = normals_[k];
    Vec3 t = math::SafeNormalize(tan[k] - nrm * glm::dot(nrm, tan[k]));
    if (t == Vec3(0.0f))
      t = math::SafeNormalize(glm::cross(std::abs(nrm.y) < 0.99f ? math::Up : math::Right, nrm));
    const float w = glm::dot(glm::cross(nrm, t), bit[k]) < 0.0f ? -1.0f : 1.0f;
    out[k] = Vec4(t, w);
  }
  tangents_ = std::move(out);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  Touch();
}

void Mesh::SetBounds(const Bounds& b) {
  bounds_ = b;
  Touch();
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  const auto base = std::uint32_t(vertices_.size());
  const std::size_t oldCount = vertices_.size(), addCount = other.vertices_.size();
  // Pad the optional arrays of either side so they stay parallel to the vertices.
  auto merge = [&](auto& mine, const auto& theirs, auto fill, auto map) {
    if (mine.empty() && theirs.empty()) return;
    mine.resize(oldCount, fill);
    for (std::size_t i = 0; i < addCount; ++i)
      mine.push_back(i < theirs.size() ? map(theirs[i]) : fill);
  };
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  merge(normals_, other.normals_, Vec3(0, 1, 0),
        [&](const Vec3& n) { return math::SafeNormalize(normalMatrix * n); });
  merge(tangents_, other.tangents_, Vec4(1, 0, 0, 1), [&](const Vec4& t) {
    return Vec4(math::SafeNormalize(glm::mat3(transform) * Vec3(t)), t.w);
  });
  merge(uv_, other.uv_, Vec2(0.0f), [](const Vec2& v) { return v; });
  merge(uv2_, other.uv2_, Vec2(0.0f), [](const Vec2& v) { return v; });
  merge(colors_, other.colors_, Color32{}, [](const Color32& c) { return c; });
  for (const Vec3& v : other.vertices_)
    vertices_.push_back(Vec3(transform * Vec4(v, 1.0f)));
  if (subMeshes_.size() < other.subMeshes_.size()) subMeshes_.resize(other.subMeshes_.size());
  for (std::size_t s = 0; s < other.subMeshes_.size(); ++s)
    for (std::uint32_t i : other.subMeshes_[s])
      subMeshes_[s].push_back(base + i);
  RecalculateBounds();
}

}  // namespace engine
