// GlContext: the seam between hosts and the GPU: an OpenGL ES 3.0 context that can be made
// current and that shows what was drawn. The headless host uses EGL with no surface, the
// windowed host a GLFW window; a browser host adds a WebGL 2 canvas behind the same interface.
#pragma once

#include <glm/glm.hpp>

namespace engine::platform {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Binds the context to the calling thread; false when that failed.
  virtual bool MakeCurrent() = 0;
  // Shows the frame drawn into the default framebuffer (nothing to do offscreen).
  virtual void Present() = 0;
  // Size of the default framebuffer in pixels; 0 x 0 when there is none (offscreen only).
  virtual glm::ivec2 framebufferSize() const = 0;
};

}  // namespace engine::platform
