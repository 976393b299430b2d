#include "engine/platform/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine::platform {

namespace {

void OnGlfwError(int code, const char* text) {
  Log::Warning("window: GLFW error {}: {}", code, text);
}

GLFWwindow* TryOpen(int width, int height, const std::string& title, int creationApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  return glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(int width, int height, const std::string& title,
                                             std::string& whyNot) {
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) {
    whyNot = "the window system cannot be reached (no display?)";
    return nullptr;
  }
  GLFWwindow* window = TryOpen(width, height, title, GLFW_NATIVE_CONTEXT_API);
  if (!window) window = TryOpen(width, height, title, GLFW_EGL_CONTEXT_API);
  if (!window) {
    glfwTerminate();
    whyNot = "no OpenGL ES 3.0 window can be opened";
    return nullptr;
  }
  auto result = std::make_unique<GlfwWindow>(Key{}, window);
  result->MakeCurrent();
  glfwSwapInterval(1);
  return result;
}

GlfwWindow::GlfwWindow(Key, GLFWwindow* window) : window_(window) {
  glfwSetWindowUserPointer(window_, this);
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
    GlfwWindow& self = Of(w);
    self.pointer_ = self.ToFramebuffer(x, y);
    if (self.pressed_ && self.callbacks_.pointerMove) self.callbacks_.pointerMove(self.pointer_);
  });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int /*mods*/) {
    GlfwWindow& self = Of(w);
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    if (action == GLFW_PRESS && !self.pressed_) {
      self.pressed_ = true;
      if (self.callbacks_.pointerDown) self.callbacks_.pointerDown(self.pointer_);
    } else if (action == GLFW_RELEASE && self.pressed_) {
      self.pressed_ = false;
      if (self.callbacks_.pointerUp) self.callbacks_.pointerUp(self.pointer_);
    }
  });
  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
    GlfwWindow& self = Of(w);
    if (self.callbacks_.framebufferSize) self.callbacks_.framebufferSize(width, height);
  });
  glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
    GlfwWindow& self = Of(w);
    self.focused_ = focused == GLFW_TRUE;
    self.UpdatePaused();
  });
  glfwSetCharCallback(window_, [](GLFWwindow* w, unsigned int codepoint) {
    GlfwWindow& self = Of(w);
    if (!self.callbacks_.text) return;
    std::string typed;
    ui::utf8::Append(typed, char32_t(codepoint));
    self.callbacks_.text(typed);
  });
  glfwSetKeyCallback(
      window_, [](GLFWwindow* w, int key, int /*scancode*/, int action, int /*mods*/) {
        GlfwWindow& self = Of(w);
        if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
        if (key == GLFW_KEY_BACKSPACE && self.callbacks_.backspace) self.callbacks_.backspace();
        if ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) && self.callbacks_.enter)
          self.callbacks_.enter();
      });
  glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
    GlfwWindow& self = Of(w);
    self.iconified_ = iconified == GLFW_TRUE;
    self.UpdatePaused();
  });
}

GlfwWindow::~GlfwWindow() {
  glfwDestroyWindow(window_);
  glfwTerminate();
}

GlfwWindow& GlfwWindow::Of(GLFWwindow* window) {
  return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
}

Vec2 GlfwWindow::ToFramebuffer(double x, double y) const {
  int ww = 0, wh = 0, fw = 0, fh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  const double sx = ww > 0 ? double(fw) / ww : 1.0, sy = wh > 0 ? double(fh) / wh : 1.0;
  return {float(x * sx), float((double(wh) - y) * sy)};
}

void GlfwWindow::UpdatePaused() {
  const bool paused = !focused_ || iconified_;
  if (paused == paused_) return;
  paused_ = paused;
  if (callbacks_.paused) callbacks_.paused(paused);
}

bool GlfwWindow::shouldClose() const {
  return glfwWindowShouldClose(window_) == GLFW_TRUE;
}
void GlfwWindow::PollEvents() {
  glfwPollEvents();
}
double GlfwWindow::Now() const {
  return glfwGetTime();
}
bool GlfwWindow::MakeCurrent() {
  glfwMakeContextCurrent(window_);
  return true;
}
void GlfwWindow::Present() {
  glfwSwapBuffers(window_);
}

glm::ivec2 GlfwWindow::framebufferSize() const {
  int w = 0, h = 0;
  glfwGetFramebufferSize(window_, &w, &h);
  return {w, h};
}

}  // namespace engine::platform
