/*
 * Allocates the colour and depth storage once, in the constructor, and copies the colour back to
 * memory on request. Both operations bind this object's framebuffer and then restore the one the
 * caller had bound, so they can run in the middle of other drawing. The completeness result
 * recorded at construction decides whether a read-back is attempted.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine::render::gl {

GlFramebuffer::GlFramebuffer(int width, int height) : width_(width), height_(height) {
  // A zero or negative size leaves the ids at 0 and the object invalid, so the destructor has
  // nothing to delete.
  if (width <= 0 || height <= 0) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete_) Log::Error("render: offscreen framebuffer {}x{} is incomplete", width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

GlFramebuffer::~GlFramebuffer() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

std::vector<std::uint8_t> GlFramebuffer::ReadPixels() const {
  if (!complete_) return {};
  const std::size_t row = std::size_t(width_) * 4;
  std::vector<std::uint8_t> bottomUp(row * std::size_t(height_));
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Tight packing keeps GL's row stride equal to row, which the flip below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  // GL's first row is the bottom one.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // With a height of 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&topDown[std::size_t(y) * row], &bottomUp[std::size_t(height_ - 1 - y) * row], row);
  return topDown;
}

}  // namespace engine::render::gl
