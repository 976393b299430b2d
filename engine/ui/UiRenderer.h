// UiRenderer: draws a UiDrawList with OpenGL ES 3.0 — one streamed vertex buffer of shaped quads,
// cut into batches where the glyph atlas changes; a signed-distance fragment shader gives rounded
// rectangles, rings, triangles and glyphs smooth edges at any scale. Glyph atlases are uploaded
// as textures and refreshed when they grow. Create and use it only with a current GL context.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  // Draws over the bound framebuffer (width × height pixels) a list laid out for a screen of
  // screenSize pixels.
  void Draw(const UiDrawList& list, Vec2 screenSize, int width, int height);

 private:
  struct Vertex {
    float x, y;                      // screen pixels
    float lx, ly;                    // position in the quad's own units
    float hx, hy;                    // half size of the shape
    float shape, radius, thickness;  // coverage parameters
    float u, v;                      // atlas coordinates
    std::uint8_t r, g, b, a;         // colour
  };
  struct AtlasTexture {
    std::weak_ptr<const Font> font;  // expires when the font is freed
    GLuint texture = 0;              // single-channel atlas
    unsigned version = ~0u;          // atlas version uploaded
  };
  GLuint TextureFor(const Font* font, const UiDrawList& list);
  void Flush(GLuint texture, size_t first, size_t count);

  render::gl::GlProgram program_;  // the one UI program
  GLuint vao_ = 0;                 // vertex layout
  GLuint vbo_ = 0;                 // streamed vertices
  GLuint ibo_ = 0;                 // quad indices, grown as needed
  size_t indexQuads_ = 0;          // quads the index buffer covers
  GLuint white_ = 0;               // 1×1 texture for batches without glyphs
  std::vector<Vertex> vertices_;   // staging, reused
  std::unordered_map<const Font*, AtlasTexture> atlases_;  // by font
};

}  // namespace engine::ui
