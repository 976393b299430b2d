/*
 * Turns the primitives of a draw list into four-vertex records, uploads them together and issues
 * one draw call per run of quads that can share a glyph atlas. Draw fills the vertex buffer, grows
 * the index buffer if needed, then walks the list: TextureFor returns an up-to-date texture for a
 * glyph's font, and Flush draws the quads gathered so far. The fragment shader derives coverage
 * from the local position or the atlas sample, and its shape numbers must match PrimitiveShape (1
 * ring, 2 triangle, 3 glyph, otherwise box).
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Color32.h"
#include "engine/ui/Font.h"

namespace engine::ui {
namespace {

// The vertex's floats arrive as three attributes (position and local position, half size and
// shape and radius, thickness and atlas coordinates) rather than five: llvmpipe's vertex fetch
// code, compiled at the first draw, grows with the number of attributes.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec4 aPosLocal;
layout(location = 1) in vec4 aHalfShape;
layout(location = 2) in vec3 aThicknessUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalf;
out vec3 vShape;
out vec2 vUv;
out vec4 vColor;
void main() {
  vLocal = aPosLocal.zw;
  vHalf = aHalfShape.xy;
  vShape = vec3(aHalfShape.zw, aThicknessUv.x);
  vUv = aThicknessUv.yz;
  vColor = aColor;
  gl_Position = vec4(aPosLocal.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage from signed distances (negative inside), one screen pixel of smoothing.
const char* const kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vLocal;
in vec2 vHalf;
in vec3 vShape;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 b, float r) {
  r = min(r, min(b.x, b.y));
  vec2 q = abs(p) - b + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float triangle(vec2 p, vec2 h) {
  p.x = abs(p.x);
  vec2 n = normalize(vec2(2.0 * h.y, h.x));
  return max(dot(p - vec2(h.x, -h.y), n), -h.y - p.y);
}
void main() {
  int shape = int(vShape.x + 0.5);
  float coverage;
  if (shape == 3) {
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d), 1e-4) * 0.7;
    coverage = smoothstep(0.5 - w, 0.5 + w, d);
  } else {
    float d;
    if (shape == 1) {
      float r = min(vHalf.x, vHalf.y);
      d = abs(length(vLocal) - (r - vShape.z * 0.5)) - vShape.z * 0.5;
    } else if (shape == 2) {
      d = triangle(vLocal, vHalf);
    } else {
      d = roundedBox(vLocal, vHalf, vShape.y);
    }
    float w = max(fwidth(d), 1e-4);
    coverage = clamp(0.5 - d / w, 0.0, 1.0);
  }
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

UiRenderer::UiRenderer() : program_("ui", kVertex, kFragment) {
  // Without a program no GL object is made: the names stay 0, Draw returns at once and the
  // destructor has nothing to delete.
  if (!program_.valid()) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The element buffer binding is stored in the bound vertex array, so Draw only has to bind vao_
  // to reach ibo_ again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  auto attrib = [&](GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  // Each attribute reads consecutive floats from its first field, so the order of fields in Vertex
  // is part of this layout; moving one means changing these offsets and the shader inputs
  // together.
  attrib(0, 4, offsetof(Vertex, x));          // x, y, lx, ly
  attrib(1, 4, offsetof(Vertex, hx));         // hx, hy, shape, radius
  attrib(2, 3, offsetof(Vertex, thickness));  // thickness, u, v
  glEnableVertexAttribArray(3);
  // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);

  const std::uint8_t white = 255;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiRenderer::~UiRenderer() {
  for (auto& [font, atlas] : atlases_)
    glDeleteTextures(1, &atlas.texture);
  if (white_) glDeleteTextures(1, &white_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

GLuint UiRenderer::TextureFor(const Font* font, const UiDrawList& list) {
  // A font seen for the first time gets a default entry here, with texture 0 and a version that
  // forces the first upload below.
  AtlasTexture& entry = atlases_[font];
  if (entry.texture == 0) {
    // The entry keeps only a weak reference, taken from the owning pointer in the list, so the
    // renderer notices when a font is freed but does not keep it alive.
    for (const auto& owned : list.fonts)
      if (owned.get() == font) entry.font = owned;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  const GlyphAtlas& atlas = font->atlas();
  // The whole image is respecified rather than patched because the atlas height can differ between
  // versions.
  if (entry.version != atlas.version()) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.pixels().data());
    entry.version = atlas.version();
  }
  return entry.texture;
}

void UiRenderer::Flush(GLuint texture, size_t firstQuad, size_t quadCount) {
  if (quadCount == 0) return;
  // Binding again is needed because TextureFor may just have bound the next batch's atlas while
  // this batch still needs the previous one.
  glBindTexture(GL_TEXTURE_2D, texture);
  // The last argument is a byte offset into the index buffer: a batch starting at quad 3 begins at
  // 3 * 6 * 4 = 72.
  glDrawElements(GL_TRIANGLES, GLsizei(quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
}

void UiRenderer::Draw(const UiDrawList& list, Vec2 screenSize, int width, int height) {
  if (!valid() || list.primitives.empty() || width <= 0 || height <= 0) return;
  // Forget atlases of fonts that were freed.
  std::erase_if(atlases_, [](auto& item) {
    // Entries are keyed by address, so a stale one must go before a new font at the same address
    // could pick up its texture.
    if (!item.second.font.expired()) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });

  vertices_.clear();
  vertices_.reserve(list.primitives.size() * 4);
  for (const UiPrimitive& p : list.primitives) {
    // Local positions span quadHalf, not halfSize, which leaves room for the smoothed edge outside
    // the shape. Their order must match the corners: bottom-left, top-left, top-right,
    // bottom-right.
    const Vec2 local[4] = {{-p.quadHalf.x, -p.quadHalf.y},
                           {-p.quadHalf.x, p.quadHalf.y},
                           {p.quadHalf.x, p.quadHalf.y},
                           {p.quadHalf.x, -p.quadHalf.y}};
    // Glyph coordinates are fractions of a square atlas; its texture is only as tall as the
    // atlas is now (a power of two, so the scaling is exact).
    const float vScale = p.shape == PrimitiveShape::Glyph && p.font
                             ? float(GlyphAtlas::kSize) / float(p.font->atlas().height())
                             : 1.0f;
    // With a texture a quarter as tall as kSize, vScale is 4 and a v of 0.2 becomes 0.8. The
    // bottom corners take v1 and the top ones v0, since v0 belongs to the glyph's top.
    const float v0 = p.uv.y * vScale, v1 = p.uv.w * vScale;
    const Vec2 uv[4] = {{p.uv.x, v1}, {p.uv.x, v0}, {p.uv.z, v0}, {p.uv.z, v1}};
    const Color32 c = render::ToColor32(p.color);
    for (int i = 0; i < 4; ++i) {
      vertices_.push_back({p.corners[i].x, p.corners[i].y, local[i].x, local[i].y, p.halfSize.x,
                           p.halfSize.y, float(static_cast<int>(p.shape)), p.radius, p.thickness,
                           uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    }
  }
  const size_t quads = list.primitives.size();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  if (quads > indexQuads_) {
    // At least doubling keeps rebuilds rare: with 100 quads covered, a list of 120 grows the
    // buffer to 200, and a list of 500 grows it to 500.
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (std::uint32_t q = 0; q < indexQuads_; ++q) {
      // Quad 2 starts at vertex 8 and gives the triangles 8, 9, 10 and 8, 10, 11. The pattern
      // never depends on the list, so the buffer is rewritten only when it grows.
      const std::uint32_t b = q * 4;
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }

  const GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE),
                  blend = glIsEnabled(GL_BLEND), scissor = glIsEnabled(GL_SCISSOR_TEST);
  // Every vertex has depth 0 and list order decides what is on top, so depth testing is off. An
  // unturned quad winds clockwise, which face culling would drop under GL's default settings.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha uses GL_ONE as its source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5
  // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  program_.Use();
  // Positions are divided by the list's screen size, not the viewport's, so a list laid out 200
  // pixels wide fills a 400-pixel viewport at double scale. The minimum of 1 prevents a division
  // by zero.
  glUniform2f(program_.Uniform("uScreen"), std::max(screenSize.x, 1.0f),
              std::max(screenSize.y, 1.0f));
  glUniform1i(program_.Uniform("uAtlas"), 0);
  glActiveTexture(GL_TEXTURE0);

  // One batch runs until a glyph needs another atlas; plain shapes never sample and join any batch.
  GLuint texture = white_;
  size_t first = 0;
  for (size_t i = 0; i < quads; ++i) {
    const UiPrimitive& p = list.primitives[i];
    if (p.shape != PrimitiveShape::Glyph || !p.font) continue;
    const GLuint needed = TextureFor(p.font, list);
    if (needed == texture) continue;
    // While the texture is still white_, earlier plain shapes simply join the first glyph's batch.
    // For box, glyph A, box, glyph B, the switch at index 3 draws quads 0 to 2 with A, and the
    // final Flush draws quad 3 with B.
    if (texture != white_) {
      Flush(texture, first, i - first);
      first = i;
    }
    texture = needed;
  }
  Flush(texture, first, quads - first);

  glBindVertexArray(0);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (cull) glEnable(GL_CULL_FACE);
  if (!blend) glDisable(GL_BLEND);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine::ui
