// Mesh: triangle geometry held on the CPU as a value type: vertices, normals, tangents, two UV
// sets, vertex colours (32-bit, or floats) and sub-meshes of 32-bit indices, with normal and bounds
// recalculation. Every change bumps revision(), which tells the GPU cache to upload again. Copies
// share their arrays until one of them changes (copy on write), so copying a mesh is cheap.
// Triangles are wound so that cross(v1 - v0, v2 - v0) points out of the front face.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/CreationOrder.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vec3>& vertices() const { return Read().vertices; }
  const std::vector<Vec3>& normals() const { return Read().normals; }
  const std::vector<Vec4>& tangents() const { return Read().tangents; }
  const std::vector<Vec2>& uv() const { return Read().uv; }
  const std::vector<Vec2>& uv2() const { return Read().uv2; }
  const std::vector<Color32>& colors32() const { return Read().colors; }
  // Per-vertex colours as floats; where set, drawn instead of colors32().
  const std::vector<Vec4>& colors() const { return Read().colorsFloat; }
  // Where the arrays were freed after upload, the count they held.
  int vertexCount() const { return freed_ ? freedVertices_ : int(Read().vertices.size()); }

  void SetVertices(std::vector<Vec3> v);
  void SetNormals(std::vector<Vec3> n);
  void SetTangents(std::vector<Vec4> t);
  void SetUV(std::vector<Vec2> uv);
  void SetUV2(std::vector<Vec2> uv);
  void SetColors32(std::vector<Color32> c);
  void SetColors(std::vector<Vec4> c);
  // Every vertex the same colour.
  void SetColor(const Vec4& rgba);

  int subMeshCount() const {
    return freed_ ? int(freedIndices_.size()) : int(Read().subMeshes.size());
  }
  // Grows with empty sub-meshes or drops the last ones.
  void SetSubMeshCount(int count);
  // The indices of one sub-mesh, three per triangle (none where the arrays were freed).
  const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
  // Replaces one sub-mesh's indices; each must name an existing vertex (set vertices first).
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  // All sub-meshes' indices, in order.
  std::vector<std::uint32_t> triangles() const;
  std::size_t triangleCount() const;
  std::size_t TriangleCount(int subMesh) const;

  // A mesh that is only drawn, and made anew rather than changed in place (merged scenery), can
  // let its arrays go once the GPU holds them: marked so, Uploaded() frees them. It keeps its
  // name, bounds, revision, vertex and triangle counts; its arrays read empty until it is set
  // again. Copies made before the upload keep theirs.
  void SetFreedOnUpload(bool freed) { freedOnUpload_ = freed; }
  bool freedOnUpload() const { return freedOnUpload_; }
  // Told by the GPU cache once it has uploaded this revision: frees the arrays if so marked.
  // What the mesh draws is unchanged, so this is no change (its revision stays).
  void Uploaded() const;
  // Whether the arrays were freed after an upload.
  bool freed() const { return freed_; }

  // Empties every array and sub-mesh (the name stays).
  void Clear();
  // Area-weighted vertex normals from the triangles; vertices shared by faces get smoothed.
  void RecalculateNormals();
  // Tangents from positions, normals and the first UV set (w is the bitangent sign).
  void RecalculateTangents();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b);

  // Adds another mesh's geometry, transformed, into sub-mesh 0 (or the same sub-meshes).
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
  // Adds vertices as they stand, with their normals, first UVs and float colours (each as many
  // as the vertices), and triangles into sub-mesh 0 numbered from the first added vertex; the
  // bounds grow to hold them. What the mesh holds is kept in place, not made again; a mesh whose
  // arrays were freed has nothing to keep and throws.
  void AppendVertices(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals,
                      const std::vector<Vec2>& uv, const std::vector<Vec4>& colors,
                      const std::vector<std::uint32_t>& indices);

  // Bumped on every change; a copy keeps the revision of its source.
  std::uint64_t revision() const { return revision_; }
  // Rises in the order meshes are made (a copy is a new one), the same on every run: the draw
  // list's sort key.
  std::uint64_t creationOrder() const { return creationOrder_.value(); }

 private:
  void Touch() { ++revision_; }

  // The geometry; copies of a mesh share one until a change gives the changed one its own.
  struct Arrays {
    std::vector<Vec3> vertices;                         // positions, object space
    std::vector<Vec3> normals;                          // unit normals, one per vertex
    std::vector<Vec4> tangents;                         // xyz tangent, w bitangent sign
    std::vector<Vec2> uv;                               // first texture coordinates
    std::vector<Vec2> uv2;                              // second texture coordinates
    std::vector<Color32> colors;                        // per-vertex colour
    std::vector<Vec4> colorsFloat;                      // per-vertex colour as floats
    std::vector<std::vector<std::uint32_t>> subMeshes;  // triangle lists
  };
  const Arrays& Read() const { return arrays_ ? *arrays_ : Empty(); }
  static const Arrays& Empty();
  // This mesh's own arrays, copied first when another mesh shares them.
  Arrays& Write();

  std::string name_;  // shown in logs
  // The geometry; none for an empty mesh or one freed after upload (Uploaded() is const: the
  // mesh as drawn stays the same).
  mutable std::shared_ptr<Arrays> arrays_;
  bool freedOnUpload_ = false;                     // Uploaded() frees the arrays
  mutable bool freed_ = false;                     // they were freed after an upload
  mutable int freedVertices_ = 0;                  // the vertices they held then
  mutable std::vector<std::size_t> freedIndices_;  // and each sub-mesh's indices
  Bounds bounds_;                                  // object-space box around the vertices
  std::uint64_t revision_ = 1;                     // change counter for GPU caches
  render::CreationOrder creationOrder_;            // when it was made, among meshes
};

}  // namespace engine
