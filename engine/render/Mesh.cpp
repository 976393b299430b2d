/*
 * Holds a mesh's vertex arrays, index lists and bounds, with the arrays shared between copies
 * until one of them is changed. Setters go through Write(), which makes the arrays this mesh's own
 * first, and call Touch() once the change is in, directly or through RecalculateBounds().
 * Uploaded() can give the arrays up and keep just the counts, which TriangleCount() and
 * triangleCount() then answer from. Vertices must be set before the triangles that index them, and
 * both before normals are recalculated; tangents need normals and uv as well.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

const Mesh::Arrays& Mesh::Empty() {
  static const Arrays empty;
  return empty;
}

// Copies the arrays when another mesh holds them too, so a change here does not show there. The
// call may replace arrays_, so a reference obtained earlier may no longer be to this mesh's
// arrays.
Mesh::Arrays& Mesh::Write() {
  if (freed_) {
    // Set anew after the arrays were freed: the mesh starts empty.
    freed_ = false;
    freedVertices_ = 0;
    freedIndices_.clear();
  }
  if (!arrays_)
    arrays_ = std::make_shared<Arrays>();
  else if (arrays_.use_count() > 1)
    arrays_ = std::make_shared<Arrays>(*arrays_);
  return *arrays_;
}

void Mesh::SetVertices(std::vector<Vec3> v) {
  Write().vertices = std::move(v);
  RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
  Write().normals = std::move(n);
  Touch();
}
void Mesh::SetTangents(std::vector<Vec4> t) {
  Write().tangents = std::move(t);
  Touch();
}
void Mesh::SetUV(std::vector<Vec2> uv) {
  Write().uv = std::move(uv);
  Touch();
}
void Mesh::SetUV2(std::vector<Vec2> uv) {
  Write().uv2 = std::move(uv);
  Touch();
}
void Mesh::SetColors32(std::vector<Color32> c) {
  Write().colors = std::move(c);
  Touch();
}
void Mesh::SetColors(std::vector<Vec4> c) {
  Write().colorsFloat = std::move(c);
  Touch();
}
// Sized by the vertices present now, so it comes after SetVertices; with no vertices yet the list
// is left empty.
void Mesh::SetColor(const Vec4& rgba) {
  Arrays& a = Write();
  a.colors.assign(a.vertices.size(), render::ToColor32(rgba));
  Touch();
}

// Shrinking drops the last index lists; growing adds empty ones.
void Mesh::SetSubMeshCount(int count) {
  if (count < 0) throw ArgumentOutOfRangeException("count");
  Write().subMeshes.resize(std::size_t(count));
  Touch();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) throw ArgumentOutOfRangeException("subMesh");
  static const std::vector<std::uint32_t> none;
  if (freed_) return none;
  return Read().subMeshes[std::size_t(subMesh)];
}

// Every check comes before Write(), so a refused list leaves the mesh as it was. A sub-mesh past
// the end makes room for itself: setting 2 on a mesh with one list leaves list 1 empty.
void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw ArgumentOutOfRangeException("subMesh");
  if (indices.size() % 3 != 0) throw ArgumentOutOfRangeException("indices");
  // With 4 vertices the indices 0 to 3 pass and 4 is refused.
  const auto limit = std::uint32_t(Read().vertices.size());
  if (std::any_of(indices.begin(), indices.end(), [limit](std::uint32_t i) { return i >= limit; }))
    throw ArgumentOutOfRangeException("indices");
  Arrays& a = Write();
  if (subMesh >= int(a.subMeshes.size())) a.subMeshes.resize(std::size_t(subMesh) + 1);
  a.subMeshes[std::size_t(subMesh)] = std::move(indices);
  Touch();
}

// Still works for a freed mesh, whose GetTriangles() is empty, so the draw list's triangle
// statistics hold after an upload.
std::size_t Mesh::TriangleCount(int subMesh) const {
  if (!freed_) return GetTriangles(subMesh).size() / 3;
  if (subMesh < 0 || subMesh >= subMeshCount()) throw ArgumentOutOfRangeException("subMesh");
  return freedIndices_[std::size_t(subMesh)] / 3;
}

void Mesh::Uploaded() const {
  if (!freedOnUpload_ || freed_ || !arrays_) return;
  // The counts are taken while the arrays still exist. Bounds live outside the arrays and survive
  // as they are.
  freedVertices_ = int(arrays_->vertices.size());
  freedIndices_.clear();
  for (const auto& s : arrays_->subMeshes)
    freedIndices_.push_back(s.size());
  freed_ = true;
  // Lets go of this mesh's share only; a copy that still holds the arrays keeps them.
  arrays_.reset();
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  all.reserve(triangleCount() * 3);
  for (const auto& s : Read().subMeshes)
    all.insert(all.end(), s.begin(), s.end());
  return all;
}

std::size_t Mesh::triangleCount() const {
  std::size_t n = 0;
  if (freed_) {
    for (std::size_t count : freedIndices_)
      n += count / 3;
    return n;
  }
  for (const auto& s : Read().subMeshes)
    n += s.size() / 3;
  return n;
}

void Mesh::Clear() {
  arrays_.reset();
  freed_ = false;
  freedVertices_ = 0;
  freedIndices_.clear();
  bounds_ = {};
  Touch();
}

void Mesh::RecalculateNormals() {
  const Arrays& mesh = Read();
  const std::vector<Vec3>& vertices = mesh.vertices;
  std::vector<Vec3> n(vertices.size(), Vec3(0.0f));
  for (const auto& s : mesh.subMeshes) {
    // Written as i + 2 < size because size - 2 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vec3 &a = vertices[s[i]], &b = vertices[s[i + 1]], &c = vertices[s[i + 2]];
      const Vec3 face = glm::cross(b - a, c - a);  // length is twice the area: area weighting
      n[s[i]] += face;
      n[s[i + 1]] += face;
      n[s[i + 2]] += face;
    }
  }
  for (Vec3& v : n)
    v = math::SafeNormalize(v);
  // The normals are summed in a separate array and stored last, since Write() may swap the arrays
  // being read above.
  Write().normals = std::move(n);
  Touch();
}

// Solves each triangle's edges for the directions in which u and v grow, sums them per vertex,
// then makes the tangent perpendicular to the normal. Without a uv and a normal for each vertex,
// every tangent is (1, 0, 0, 1).
void Mesh::RecalculateTangents() {
  const Arrays& a = Read();
  const std::size_t count = a.vertices.size();
  std::vector<Vec3> tan(count, Vec3(0.0f)), bit(count, Vec3(0.0f));
  if (a.uv.size() == count && a.normals.size() == count) {
    for (const auto& s : a.subMeshes) {
      for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
        const std::uint32_t i0 = s[i], i1 = s[i + 1], i2 = s[i + 2];
        const Vec3 e1 = a.vertices[i1] - a.vertices[i0], e2 = a.vertices[i2] - a.vertices[i0];
        const Vec2 d1 = a.uv[i1] - a.uv[i0], d2 = a.uv[i2] - a.uv[i0];
        const float det = d1.x * d2.y - d2.x * d1.y;
        // The triangle has next to no area in uv space, so it gives no direction and 1 / det would
        // blow up.
        if (std::abs(det) < 1e-12f) continue;
        const float r = 1.0f / det;
        // From e1 = t * d1.x + b * d1.y and e2 = t * d2.x + b * d2.y. With d1 = (1, 0) and d2 =
        // (0, 1), det is 1, t is e1 and b is e2.
        const Vec3 t = (e1 * d2.y - e2 * d1.y) * r, b = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t k : {i0, i1, i2}) {
          tan[k] += t;
          bit[k] += b;
        }
      }
    }
  }
  std::vector<Vec4> out(count, Vec4(1, 0, 0, 1));
  for (std::size_t k = 0; k < count && a.normals.size() == count; ++k) {
    const Vec3& nrm = a.normals[k];
    // Takes out the part along the normal: for normal (0, 1, 0) and sum (3, 4, 0), (3, 0, 0) is
    // left, giving (1, 0, 0).
    Vec3 t = math::SafeNormalize(tan[k] - nrm * glm::dot(nrm, tan[k]));
    if (t == Vec3(0.0f))
      t = math::SafeNormalize(glm::cross(std::abs(nrm.y) < 0.99f ? math::Up : math::Right, nrm));
    // The sign tells mirrored uv apart: normal (0, 1, 0) and tangent (1, 0, 0) cross to (0, 0,
    // -1), so a summed b of (0, 0, 1) gives -1.
    const float w = glm::dot(glm::cross(nrm, t), bit[k]) < 0.0f ? -1.0f : 1.0f;
    out[k] = Vec4(t, w);
  }
  Write().tangents = std::move(out);
  Touch();
}

void Mesh::RecalculateBounds() {
  const std::vector<Vec3>& vertices = Read().vertices;
  if (vertices.empty()) {
    bounds_ = {};
  } else {
    // Starts from a real vertex, not from zero, so a mesh away from the origin does not get a box
    // stretching back to it.
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  Touch();
}

// Lasts until the bounds are next computed: SetVertices() and Append() replace the box, while
// AppendVertices() widens it.
void Mesh::SetBounds(const Bounds& b) {
  bounds_ = b;
  Touch();
}

// Indices count from the first new vertex: with 10 vertices already there, index 2 is stored as
// 12. The triangles go to sub-mesh 0.
void Mesh::AppendVertices(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals,
                          const std::vector<Vec2>& uv, const std::vector<Vec4>& colors,
                          const std::vector<std::uint32_t>& indices) {
  const std::size_t added = vertices.size();
  if (normals.size() != added || uv.size() != added || colors.size() != added)
    throw ArgumentOutOfRangeException("vertices");
  if (indices.size() % 3 != 0 ||
      std::any_of(indices.begin(), indices.end(), [added](std::uint32_t i) { return i >= added; }))
    throw ArgumentOutOfRangeException("indices");
  // Write() would start a freed mesh empty, and the earlier geometry would be lost without notice.
  if (freed_) throw InvalidOperationException("Mesh::AppendVertices: its arrays were freed");
  if (added == 0) return;
  Arrays& a = Write();
  const std::size_t count = a.vertices.size();
  const bool wasEmpty = count == 0;
  // Room for an eighth more when an array must move: a mesh that grows now and then is copied
  // now and then, without holding twice what it needs as doubling would.
  auto room = [](auto& array, std::size_t size) {
    // An array that must grow to 800 entries reserves 900.
    if (array.capacity() < size) array.reserve(size + size / 8);
  };
  room(a.vertices, count + added);
  room(a.normals, count + added);
  room(a.uv, count + added);
  room(a.colorsFloat, count + added);
  // The other arrays stay parallel to the vertices.
  a.normals.resize(count, Vec3(0, 1, 0));
  // A mesh with 4 vertices and no uv gets 4 zeros first, so the new uv start at index 4 like their
  // vertices.
  a.uv.resize(count, Vec2(0.0f));
  a.colorsFloat.resize(count, Vec4(1.0f));
  a.vertices.insert(a.vertices.end(), vertices.begin(), vertices.end());
  a.normals.insert(a.normals.end(), normals.begin(), normals.end());
  a.uv.insert(a.uv.end(), uv.begin(), uv.end());
  a.colorsFloat.insert(a.colorsFloat.end(), colors.begin(), colors.end());
  if (a.subMeshes.empty()) a.subMeshes.resize(1);
  auto& triangles = a.subMeshes[0];
  room(triangles, triangles.size() + indices.size());
  for (std::uint32_t i : indices)
    triangles.push_back(std::uint32_t(count) + i);
  Vec3 lo = vertices[0], hi = vertices[0];
  for (const Vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // Only the new vertices are walked; the old ones are covered by the present box. An empty mesh's
  // box encloses nothing real, so it is left out.
  if (!wasEmpty) {
    lo = glm::min(lo, bounds_.min());
    hi = glm::max(hi, bounds_.max());
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
  Touch();
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Appending a mesh to itself (or to a copy sharing its arrays) reads a copy of them.
  Arrays own;
  // Without the copy, the loops below would push into the very vectors they are reading, and a
  // reallocation would leave them reading freed memory.
  const Arrays* from = &other.Read();
  if (other.arrays_ && other.arrays_ == arrays_) {
    own = *other.arrays_;
    from = &own;
  }
  const Arrays& theirs = *from;
  Arrays& mine = Write();
  // Taken before any vertex is added, as the appended indices are shifted by it: with 8 vertices
  // here, their index 2 becomes 10.
  const auto base = std::uint32_t(mine.vertices.size());
  const std::size_t oldCount = mine.vertices.size(), addCount = theirs.vertices.size();
  // Pad the optional arrays of either side so they stay parallel to the vertices.
  auto merge = [&](auto& into, const auto& added, auto fill, auto map) {
    // An array absent on both sides stays absent. If 3 vertices here have no normals and the 2
    // added ones do, the result is 3 fill values, then 2 transformed normals.
    if (into.empty() && added.empty()) return;
    into.resize(oldCount, fill);
    for (std::size_t i = 0; i < addCount; ++i)
      into.push_back(i < added.size() ? map(added[i]) : fill);
  };
  // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, normal
  // (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface direction (1, -1, 0), now
  // (2, -1, 0). Tangents lie in the surface, so they take the plain matrix.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  merge(mine.normals, theirs.normals, Vec3(0, 1, 0),
        [&](const Vec3& n) { return math::SafeNormalize(normalMatrix * n); });
  merge(mine.tangents, theirs.tangents, Vec4(1, 0, 0, 1), [&](const Vec4& t) {
    return Vec4(math::SafeNormalize(glm::mat3(transform) * Vec3(t)), t.w);
  });
  merge(mine.uv, theirs.uv, Vec2(0.0f), [](const Vec2& v) { return v; });
  merge(mine.uv2, theirs.uv2, Vec2(0.0f), [](const Vec2& v) { return v; });
  merge(mine.colors, theirs.colors, Color32{}, [](const Color32& c) { return c; });
  for (const Vec3& v : theirs.vertices)
    mine.vertices.push_back(Vec3(transform * Vec4(v, 1.0f)));
  if (mine.subMeshes.size() < theirs.subMeshes.size())
    mine.subMeshes.resize(theirs.subMeshes.size());
  // Lists are joined by number, so triangles keep their sub-mesh index, by which the draw list
  // picks the material.
  for (std::size_t s = 0; s < theirs.subMeshes.size(); ++s)
    for (std::uint32_t i : theirs.subMeshes[s])
      mine.subMeshes[s].push_back(base + i);
  RecalculateBounds();
}

}  // namespace engine
