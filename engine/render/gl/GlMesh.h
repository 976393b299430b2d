// GlMesh: a Mesh uploaded to the GPU: one interleaved vertex buffer (position and U at location
// 0, normal and V at 1), one colour buffer (location 2, bytes, or floats for a mesh with float
// colours), one index buffer holding every sub-mesh (two bytes an index where that is enough), and
// a vertex array that also carries the per-instance attributes (model matrix columns at locations
// 4-7, colour at 8). RAII.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::render::gl {

class GlMesh {
 public:
  // Uploads mesh; indices outside the vertex range make the result invalid (nothing drawn).
  explicit GlMesh(const Mesh& mesh);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  bool valid() const { return vao_ != 0; }
  // Draws count instances of a sub-mesh whose instance data starts at byteOffset in the
  // bound GL_ARRAY_BUFFER of instances.
  void DrawInstanced(int subMesh, GLsizei count, std::uintptr_t byteOffset) const;

 private:
  struct Range {
    GLsizei count = 0;         // indices
    std::uintptr_t first = 0;  // the first index's place in the index buffer
  };
  GLuint vao_ = 0;                      // vertex array
  GLuint vbo_ = 0;                      // vertices
  GLuint ibo_ = 0;                      // indices of every sub-mesh
  GLenum indexType_ = GL_UNSIGNED_INT;  // GL_UNSIGNED_SHORT for meshes of up to 65535 vertices
  GLuint cbo_ = 0;                      // vertex colours
  std::vector<Range> ranges_;           // one per sub-mesh
};

}  // namespace engine::render::gl
