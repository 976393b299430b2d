// GlfwWindow: a resizable desktop window with an OpenGL ES 3.0 context (GLFW 3.3), vsync on.
// It turns the mouse into the finger (the cursor position is tracked by the cursor callback,
// the left button presses and releases there), reports framebuffer resizes, focus and iconify
// changes and the close request through the callbacks the host sets. For development tools it
// also reports every cursor move, the wheel, and the keys of Key going down and up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/Key.h"

struct GLFWwindow;

namespace engine::platform {

class GlfwWindow final : public GlContext {
  class Key {
    friend class GlfwWindow;
    Key() = default;
  };

 public:
  // Pointer positions are framebuffer pixels with the origin at the bottom-left.
  struct Callbacks {
    std::function<void(Vec2)> pointerDown;          // left button pressed
    std::function<void(Vec2)> pointerMove;          // cursor moved while pressed
    std::function<void(Vec2)> pointerUp;            // left button released
    std::function<void(int, int)> framebufferSize;  // new size in pixels
    std::function<void(bool)> paused;               // focus lost or iconified (true), back (false)
    std::function<void(const std::string&)> text;   // typed characters, UTF-8
    std::function<void()> backspace;                // the backspace key
    std::function<void()> enter;                    // the enter key
    std::function<void(Vec2)> hover;                // cursor moved, pressed or not
    std::function<void(float)> scroll;              // wheel turned, lines (away is positive)
    // A key of Key went down (true) or up, with the modifiers held.
    std::function<void(platform::Key, bool, KeyModifiers)> key;
  };

  // A window with a current context, or nullptr with the reason in whyNot.
  static std::unique_ptr<GlfwWindow> Open(int width, int height, const std::string& title,
                                          std::string& whyNot);
  GlfwWindow(Key, GLFWwindow* window);
  ~GlfwWindow() override;
  GlfwWindow(const GlfwWindow&) = delete;
  GlfwWindow& operator=(const GlfwWindow&) = delete;

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  bool shouldClose() const;
  // Handles pending window events (callbacks run inside).
  void PollEvents();
  // Seconds on the window system's clock.
  double Now() const;

  bool MakeCurrent() override;
  void Present() override;
  glm::ivec2 framebufferSize() const override;

 private:
  static GlfwWindow& Of(GLFWwindow* window);
  Vec2 ToFramebuffer(double x, double y) const;
  void UpdatePaused();

  GLFWwindow* window_ = nullptr;  // owned; destroyed with this object
  Callbacks callbacks_;           // where events go
  Vec2 pointer_{0.0f};            // last cursor position, framebuffer pixels from the bottom-left
  bool pressed_ = false;          // left button held
  bool focused_ = true;           // window has the keyboard focus
  bool iconified_ = false;        // window is minimised
  bool paused_ = false;           // last pause state reported
};

}  // namespace engine::platform
