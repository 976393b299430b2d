/*
 * Creates a WebGL 2 context on a page canvas and keeps its drawing buffer in step with the page's
 * layout. Open yields either an object owning a live context or a reason for failing. Sizes are
 * read from the browser at each call, not stored, so a layout change shows up at the next
 * FollowDisplaySize.
 */
#include "engine/platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, Layer layer, std::string& whyNot) {
  const bool opaque = layer == Layer::Opaque;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = opaque ? EM_FALSE : EM_TRUE;
  attributes.depth = opaque ? EM_TRUE : EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // The UI blends onto a cleared (0, 0, 0, 0) buffer, which leaves colour times alpha.
  attributes.premultipliedAlpha = opaque ? EM_FALSE : EM_TRUE;
  // The browser may drop the buffer's contents once shown, so each frame must be drawn whole.
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector, &attributes);
  // Valid handles are positive; zero or below is an error code.
  if (context <= 0) {
    whyNot =
        "this browser gives the page no WebGL 2 context (error " + std::to_string(context) + ")";
    return nullptr;
  }
  return std::make_unique<WebCanvas>(Private{}, selector, context);
}

WebCanvas::~WebCanvas() {
  emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::MakeCurrent() {
  if (emscripten_webgl_get_current_context() == context_) return true;
  return emscripten_webgl_make_context_current(context_) == EMSCRIPTEN_RESULT_SUCCESS;
}

glm::ivec2 WebCanvas::framebufferSize() const {
  int width = 0;
  int height = 0;
  emscripten_get_canvas_element_size(selector_, &width, &height);
  return {width, height};
}

glm::dvec2 WebCanvas::cssSize() const {
  double width = 0.0;
  double height = 0.0;
  emscripten_get_element_css_size(selector_, &width, &height);
  return {width, height};
}

bool WebCanvas::FollowDisplaySize(double density) {
  const glm::dvec2 css = cssSize();
  // A hidden canvas measures 0, hence the minimum of 1. 393 CSS pixels at density 2.75 make
  // 1080.75, rounded to 1081.
  const int width = std::max(1, int(std::lround(css.x * density)));
  const int height = std::max(1, int(std::lround(css.y * density)));
  const glm::ivec2 now = framebufferSize();
  // Setting a canvas's size clears it even when nothing differs, so an unchanged size stops here.
  if (now.x == width && now.y == height) return false;
  emscripten_set_canvas_element_size(selector_, width, height);
  return true;
}

}  // namespace engine::platform
