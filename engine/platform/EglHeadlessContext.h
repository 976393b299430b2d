// EglHeadlessContext: an OpenGL ES 3 context without any window or display server, through
// Mesa's surfaceless EGL platform (EGL_PLATFORM_SURFACELESS_MESA via eglGetPlatformDisplay).
// Drawing goes into framebuffer objects. The EGL display is shared by the process and stays
// initialised for its life, so several contexts may come and go.
#pragma once

#include <EGL/egl.h>

#include <memory>
#include <string>

#include "engine/platform/GlContext.h"

namespace engine::platform {

class EglHeadlessContext final : public GlContext {
  // Lets only Create build one, while make_unique still can.
  class Key {
    friend class EglHeadlessContext;
    Key() = default;
  };

 public:
  EglHeadlessContext(Key, EGLDisplay display, EGLContext context)
      : display_(display), context_(context) {}
  // A current context, or nullptr with the reason in whyNot.
  static std::unique_ptr<EglHeadlessContext> Create(std::string& whyNot);
  ~EglHeadlessContext() override;
  EglHeadlessContext(const EglHeadlessContext&) = delete;
  EglHeadlessContext& operator=(const EglHeadlessContext&) = delete;

  bool MakeCurrent() override;
  void Present() override {}
  glm::ivec2 framebufferSize() const override { return {0, 0}; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;  // the surfaceless display
  EGLContext context_ = EGL_NO_CONTEXT;  // the GLES 3 context
};

}  // namespace engine::platform
