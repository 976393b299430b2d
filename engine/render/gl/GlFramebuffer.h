// GlFramebuffer: an offscreen RGBA8 colour + 24-bit depth framebuffer of a fixed size, used to
// render at a lower scale and for headless pictures. ReadPixels returns rows top first. RAII.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace engine::render::gl {

class GlFramebuffer {
 public:
  GlFramebuffer(int width, int height);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  bool valid() const { return complete_; }
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint id() const { return fbo_; }
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }
  // The colour buffer as RGBA bytes, top row first (as image files store them).
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  int width_ = 0;          // pixels
  int height_ = 0;         // pixels
  GLuint fbo_ = 0;         // framebuffer object
  GLuint color_ = 0;       // colour renderbuffer
  GLuint depth_ = 0;       // depth renderbuffer
  bool complete_ = false;  // GL accepted the attachments
};

}  // namespace engine::render::gl
