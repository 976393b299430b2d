// WebCanvas: one of the page's canvases as a GL context: a WebGL 2 context (OpenGL ES 3.0)
// without antialiasing or stencil, shown by the browser when the animation frame's callback
// returns. An opaque canvas has a depth buffer (the 3D scene's); a see-through one has none and
// an alpha channel with premultiplied colour (the UI over the scene, composited by the browser).
// Its drawing buffer is kept at the canvas's CSS size times a density (device pixels per CSS
// pixel), and the browser stretches it over the canvas's box. Depends on emscripten's html5 API.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/platform/GlContext.h"

namespace engine::platform {

class WebCanvas : public GlContext {
  struct Private {};  // keeps construction to Open

 public:
  enum class Layer { Opaque, SeeThrough };

  // The WebGL 2 context of the canvas `selector` (which must outlive it); nullptr with the
  // reason when the browser has none.
  static std::unique_ptr<WebCanvas> Open(const char* selector, Layer layer, std::string& whyNot);
  WebCanvas(Private, const char* selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
      : selector_(selector), context_(context) {}
  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  bool MakeCurrent() override;
  void Present() override {}  // the browser shows the frame after the callback
  glm::ivec2 framebufferSize() const override;

  // Resizes the drawing buffer to the canvas's CSS size times `density`; true when it changed.
  bool FollowDisplaySize(double density);
  // The canvas's CSS size (CSS pixels).
  glm::dvec2 cssSize() const;
  const char* selector() const { return selector_; }

 private:
  const char* selector_;                     // the canvas on the page
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;  // the WebGL 2 context
};

}  // namespace engine::platform
