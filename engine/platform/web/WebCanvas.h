// WebCanvas: the page's canvas (#canvas) as the game's GL context: a WebGL 2 context (OpenGL ES
// 3.0) without alpha, antialiasing or stencil, shown by the browser when the animation frame's
// callback returns. Its drawing buffer is kept at the canvas's CSS size times the device pixel
// ratio, so the game draws in device pixels. Depends on emscripten's html5 API.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/platform/GlContext.h"

namespace engine::platform {

class WebCanvas : public GlContext {
  struct Private {};  // keeps construction to Open

 public:
  // The canvas's WebGL 2 context; nullptr with the reason when the browser has none.
  static std::unique_ptr<WebCanvas> Open(std::string& whyNot);
  WebCanvas(Private, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context_(context) {}
  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  bool MakeCurrent() override;
  void Present() override {}  // the browser shows the frame after the callback
  glm::ivec2 framebufferSize() const override;

  // Resizes the drawing buffer to the canvas's CSS size in device pixels; true when it changed.
  bool FollowDisplaySize();
  // The canvas's CSS size (CSS pixels).
  glm::dvec2 cssSize() const;

  static constexpr const char* kSelector = "#canvas";  // the page's canvas

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;  // the WebGL 2 context
};

}  // namespace engine::platform
