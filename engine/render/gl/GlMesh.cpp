#include "engine/render/gl/GlMesh.h"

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

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) {
  const std::size_t n = mesh.vertices().size();
  std::vector<std::uint32_t> indices;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    for (std::uint32_t i : tris) {
      if (i >= n) {
        Log::Error("render: mesh '{}' has an index past its {} vertices; it is not drawn",
                   mesh.name(), n);
        return;
      }
    }
    ranges_.push_back({GLsizei(tris.size()), indices.size()});
    indices.insert(indices.end(), tris.begin(), tris.end());
  }
  std::vector<Vertex> vertices(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vertex& v = vertices[i];
    const Vec3& p = mesh.vertices()[i];
    const Vec3 nrm = i < mesh.normals().size() ? mesh.normals()[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vec2(0.0f);
    v = {{p.x, p.y, p.z, uv.x}, {nrm.x, nrm.y, nrm.z, uv.y}};
  }
  // Colours in their own buffer: four bytes a vertex, or four floats where the mesh has them.
  const bool floatColors = !mesh.colors().empty();
  std::vector<Color32> bytes;
  std::vector<Vec4> floats;
  for (std::size_t i = 0; i < n; ++i) {
    const Color32 c = i < mesh.colors32().size() ? mesh.colors32()[i] : Color32{};
    if (!floatColors)
      bytes.push_back(c);
    else
      floats.push_back(i < mesh.colors().size() ? mesh.colors()[i]
                                                : Vec4(c.r, c.g, c.b, c.a) / 255.0f);
  }

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  // Two bytes an index where every vertex can be named so, half the memory of four.
  if (n <= 0xffff) {
    const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
    indexType_ = GL_UNSIGNED_SHORT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices.size() * sizeof(std::uint16_t)),
                 shortIndices.data(), GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, positionU)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normalV)));
  glGenBuffers(1, &cbo_);
  glBindBuffer(GL_ARRAY_BUFFER, cbo_);
  if (floatColors)
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(floats.size() * sizeof(Vec4)), floats.data(),
                 GL_STATIC_DRAW);
  else
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size() * sizeof(Color32)), bytes.data(),
                 GL_STATIC_DRAW);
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
