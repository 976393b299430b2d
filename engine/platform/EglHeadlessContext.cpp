/*
 * Builds an OpenGL ES 3 context in the order EGL needs: display, initialisation, configuration,
 * context, binding. The first step that fails ends Create with nullptr and its own reason in
 * whyNot. Once a context exists the new object owns it, and the destructor unbinds it before
 * destroying it.
 */
#include "engine/platform/EglHeadlessContext.h"

#include <EGL/eglext.h>

#include <cstring>

namespace engine::platform {

std::unique_ptr<EglHeadlessContext> EglHeadlessContext::Create(std::string& whyNot) {
  // Asking with EGL_NO_DISPLAY lists the client extensions, which are known before any display
  // exists; the answer is null where EGL has no such list.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
    whyNot = "EGL offers no surfaceless platform";
    return nullptr;
  }
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    whyNot = "no surfaceless EGL display";
    return nullptr;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    whyNot = "the surfaceless EGL display does not initialise";
    return nullptr;
  }
  // The surface type has to be given as 0: left out, it defaults to EGL_WINDOW_BIT and would
  // demand configurations that can draw to windows.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The bound API decides what kind of context eglCreateContext makes. eglChooseConfig also
  // succeeds when nothing matches, so count is checked as well.
  if (!eglBindAPI(EGL_OPENGL_ES_API) ||
      !eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    eglTerminate(display);
    whyNot = "no OpenGL ES 3 configuration on the surfaceless display";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    eglTerminate(display);
    whyNot = "an OpenGL ES 3 context cannot be created";
    return nullptr;
  }
  // From here the object owns the context, so a failed MakeCurrent needs no cleanup of its own:
  // returning destroys result.
  auto result = std::make_unique<EglHeadlessContext>(Key{}, display, context);
  if (!result->MakeCurrent()) {
    whyNot = "the OpenGL ES 3 context cannot be made current without a surface";
    return nullptr;
  }
  return result;
}

EglHeadlessContext::~EglHeadlessContext() {
  if (eglGetCurrentContext() == context_)
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  // The display stays initialised: it is shared by the whole process, and terminating it would
  // unload the driver under any other context still alive.
  eglReleaseThread();
}

bool EglHeadlessContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace engine::platform
