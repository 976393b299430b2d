#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine::render::gl {

namespace {

// The interleaved vertex layout: the UV's halves ride in the fourth lanes of the position and
// the normal, so a vertex is two attributes; llvmpipe's vertex fetch code, compiled at the first
// draw, grows with the number of attributes.
struct Vertex {
  float positionU[4];
  float normalV[4];
};

// Vertices converted and uploaded this many at a time: the buffer is sized first and filled in
// pieces, so an upload needs no second copy of a large mesh beside the mesh and the driver's.
constexpr std::size_t kPiece = 4096;

// Sizes the bound buffer for count items of T and fills it piece by piece with make(i).
template <typename T, typename Make>
void UploadInPieces(GLenum target, std::size_t count, Make&& make) {
  glBufferData(target, GLsizeiptr(count * sizeof(T)), nullptr, GL_STATIC_DRAW);
  std::vector<T> piece;
  piece.reserve(std::min(count, kPiece));
  for (std::size_t first = 0; first < count; first += kPiece) {
    const std::size_t last = std::min(count, first + kPiece);
    piece.clear();
    for (std::size_t i = first; i < last; ++i)
      piece.push_back(make(i));
    glBufferSubData(target, GLintptr(first * sizeof(T)), GLsizeiptr(piece.size() * sizeof(T)),
                    piece.data());
  }
}

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) {
  const std::size_t n = mesh.vertices().size();
  std::size_t indexCount = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    for (std::uint32_t i : tris) {
      if (i >= n) {
        Log::Error("render: mesh '{}' has an index past its {} vertices; it is not drawn",
                   mesh.name(), n);
        return;
      }
    }
    ranges_.push_back({GLsizei(tris.size()), indexCount});
    indexCount += tris.size();
  }
  // Every sub-mesh's indices one after another, two bytes an index where every vertex can be
  // named so (half the memory of four).
  auto uploadIndices = [&mesh, indexCount](auto type) {
    using Index = decltype(type);
    int s = 0;
    std::size_t base = 0;
    UploadInPieces<Index>(GL_ELEMENT_ARRAY_BUFFER, indexCount, [&](std::size_t i) {
      while (i - base >= mesh.GetTriangles(s).size())
        base += mesh.GetTriangles(s++).size();
      return Index(mesh.GetTriangles(s)[i - base]);
    });
  };

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  UploadInPieces<Vertex>(GL_ARRAY_BUFFER, n, [&mesh](std::size_t i) {
    const Vec3& p = mesh.vertices()[i];
    const Vec3 nrm = i < mesh.normals().size() ? mesh.normals()[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vec2(0.0f);
    return Vertex{{p.x, p.y, p.z, uv.x}, {nrm.x, nrm.y, nrm.z, uv.y}};
  });
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  if (n <= 0xffff) {
    indexType_ = GL_UNSIGNED_SHORT;
    uploadIndices(std::uint16_t{});
  } else {
    uploadIndices(std::uint32_t{});
  }
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, positionU)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normalV)));
  // Colours in their own buffer: four bytes a vertex, or four floats where the mesh has them.
  const bool floatColors = !mesh.colors().empty();
  auto byteColor = [&mesh](std::size_t i) {
    return i < mesh.colors32().size() ? mesh.colors32()[i] : Color32{};
  };
  glGenBuffers(1, &cbo_);
  glBindBuffer(GL_ARRAY_BUFFER, cbo_);
  if (floatColors)
    UploadInPieces<Vec4>(GL_ARRAY_BUFFER, n, [&](std::size_t i) {
      const Color32 c = byteColor(i);
      return i < mesh.colors().size() ? mesh.colors()[i] : Vec4(c.r, c.g, c.b, c.a) / 255.0f;
    });
  else
    UploadInPieces<Color32>(GL_ARRAY_BUFFER, n, byteColor);
  glEnableVertexAttribArray(2);
  if (floatColors)
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, GLsizei(sizeof(Vec4)), nullptr);
  else
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(sizeof(Color32)), nullptr);
  for (GLuint a = 4; a <= 8; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (cbo_) glDeleteBuffers(1, &cbo_);
}

void GlMesh::DrawInstanced(int subMesh, GLsizei count, std::uintptr_t byteOffset) const {
  if (!valid() || subMesh < 0 || std::size_t(subMesh) >= ranges_.size() ||
      ranges_[std::size_t(subMesh)].count == 0)
    return;
  glBindVertexArray(vao_);
  const auto stride = GLsizei(sizeof(InstanceData));
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(
        4 + c, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, model) + c * sizeof(Vec4)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, color)));
  const Range& r = ranges_[std::size_t(subMesh)];
  const std::uintptr_t bytes = indexType_ == GL_UNSIGNED_SHORT ? 2 : 4;
  glDrawElementsInstanced(GL_TRIANGLES, r.count, indexType_,
                          reinterpret_cast<void*>(r.first * bytes), count);
}

}  // namespace engine::render::gl
