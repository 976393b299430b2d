/*
 * Opens a GLFW window and turns GLFW's C callbacks into calls on the host's Callbacks. GLFW hands
 * each callback only its window, so the constructor stores the object's address there and Of gets
 * it back. Events arrive while PollEvents runs; they update the pointer, button, focus and iconify
 * state first and then call the host, if it has set that callback. The destructor closes both the
 * window and GLFW.
 */
#include "engine/platform/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine::platform {

namespace {

// The GLFW key of each Key up to F1, in Key's order.
constexpr int kGlfwKeys[] = {
    GLFW_KEY_TAB,     GLFW_KEY_LEFT,      GLFW_KEY_RIGHT, GLFW_KEY_UP,    GLFW_KEY_DOWN,
    GLFW_KEY_PAGE_UP, GLFW_KEY_PAGE_DOWN, GLFW_KEY_HOME,  GLFW_KEY_END,   GLFW_KEY_INSERT,
    GLFW_KEY_DELETE,  GLFW_KEY_BACKSPACE, GLFW_KEY_SPACE, GLFW_KEY_ENTER, GLFW_KEY_ESCAPE,
    GLFW_KEY_A,       GLFW_KEY_C,         GLFW_KEY_V,     GLFW_KEY_X,     GLFW_KEY_Y,
    GLFW_KEY_Z,       GLFW_KEY_F1};
// Only the length is checked here. A Key inserted before F1 needs its GLFW key at the same place
// in the table, or the keys after it are reported as their neighbours.
static_assert(std::size(kGlfwKeys) == std::size_t(Key::F1) + 1);

// The Key of a GLFW key (the keypad's enter counts as enter, left and right modifiers as one),
// or Key::Count for the others.
Key KeyOf(int glfwKey) {
  switch (glfwKey) {
    case GLFW_KEY_KP_ENTER:
      return Key::Enter;
    case GLFW_KEY_LEFT_CONTROL:
    case GLFW_KEY_RIGHT_CONTROL:
      return Key::Control;
    case GLFW_KEY_LEFT_SHIFT:
    case GLFW_KEY_RIGHT_SHIFT:
      return Key::Shift;
    case GLFW_KEY_LEFT_ALT:
    case GLFW_KEY_RIGHT_ALT:
      return Key::Alt;
    case GLFW_KEY_LEFT_SUPER:
    case GLFW_KEY_RIGHT_SUPER:
      return Key::Super;
    default:
      break;
  }
  // The table index is the Key's value: GLFW_KEY_LEFT stands at index 1 and so gives Key(1).
  // Modifiers and the keypad's enter are not in the table and have to be handled by the switch
  // above.
  for (std::size_t i = 0; i < std::size(kGlfwKeys); ++i)
    if (kGlfwKeys[i] == glfwKey) return Key(i);
  return Key::Count;
}

// The modifiers held now. GLFW has recorded the key of the event being reported, while the
// event's own modifier bits may still show the state before it (X11).
KeyModifiers HeldModifiers(GLFWwindow* window) {
  const auto held = [window](int left, int right) {
    return glfwGetKey(window, left) == GLFW_PRESS || glfwGetKey(window, right) == GLFW_PRESS;
  };
  return {held(GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL),
          held(GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT),
          held(GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT),
          held(GLFW_KEY_LEFT_SUPER, GLFW_KEY_RIGHT_SUPER)};
}

void OnGlfwError(int code, const char* text) {
  Log::Warning("window: GLFW error {}: {}", code, text);
}

GLFWwindow* TryOpen(int width, int height, const std::string& title, int creationApi) {
  // Hints stay set between window creations, so each attempt starts again from the defaults.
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
  // GLFW allows this before glfwInit, and set here it also reports why glfwInit itself fails.
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) {
    whyNot = "the window system cannot be reached (no display?)";
    return nullptr;
  }
  // The platform's native API is tried first and EGL second, since a driver may offer OpenGL ES
  // through only one of them. A failed first attempt still logs its GLFW warning even when the
  // second succeeds.
  GLFWwindow* window = TryOpen(width, height, title, GLFW_NATIVE_CONTEXT_API);
  if (!window) window = TryOpen(width, height, title, GLFW_EGL_CONTEXT_API);
  if (!window) {
    // No GlfwWindow exists yet whose destructor would shut GLFW down, so it is done here.
    glfwTerminate();
    whyNot = "no OpenGL ES 3.0 window can be opened";
    return nullptr;
  }
  auto result = std::make_unique<GlfwWindow>(Key{}, window);
  result->MakeCurrent();
  // The swap interval belongs to the current context, so MakeCurrent has to come first. An
  // interval of 1 makes Present wait for the display's refresh.
  glfwSwapInterval(1);
  return result;
}

GlfwWindow::GlfwWindow(Key, GLFWwindow* window) : window_(window) {
  // Set before the callbacks, since each of them starts by reading it through Of. The object must
  // stay at this address while the window lives; the deleted copy operations also rule out moving
  // it.
  glfwSetWindowUserPointer(window_, this);
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
    GlfwWindow& self = Of(w);
    self.pointer_ = self.ToFramebuffer(x, y);
    if (self.callbacks_.hover) self.callbacks_.hover(self.pointer_);
    // While the button is held one cursor event calls both hover and pointerMove, in that order,
    // with the same position.
    if (self.pressed_ && self.callbacks_.pointerMove) self.callbacks_.pointerMove(self.pointer_);
  });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int /*mods*/) {
    GlfwWindow& self = Of(w);
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    // pressed_ keeps the calls paired: a second press without a release is dropped, and so is a
    // release whose press was not seen. Both report the position of the last cursor event, as the
    // button event carries none.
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
  glfwSetScrollCallback(window_, [](GLFWwindow* w, double /*x*/, double y) {
    GlfwWindow& self = Of(w);
    if (self.callbacks_.scroll) self.callbacks_.scroll(float(y));
  });
  glfwSetKeyCallback(
      window_, [](GLFWwindow* w, int key, int /*scancode*/, int action, int /*mods*/) {
        GlfwWindow& self = Of(w);
        // Plain Key would mean the class's private Key here, hence platform::Key. Repeats count as
        // down, so a held key reports true again and again.
        if (const platform::Key k = KeyOf(key); k != platform::Key::Count && self.callbacks_.key)
          self.callbacks_.key(k, action != GLFW_RELEASE, HeldModifiers(w));
        // The editing callbacks come in addition to key: pressing enter calls key with Key::Enter
        // and then enter. A release stops here, while a repeat goes on, so holding backspace keeps
        // deleting.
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
  // The window has to go first, because glfwTerminate ends the library the call relies on.
  glfwDestroyWindow(window_);
  glfwTerminate();
}

GlfwWindow& GlfwWindow::Of(GLFWwindow* window) {
  return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
}

// GLFW gives the cursor in window units from the top-left, which differ from pixels on scaled
// displays. With a 400 x 300 window and an 800 x 600 framebuffer, (100, 50) becomes (100 * 2, (300
// - 50) * 2) = (200, 500). A window size of zero uses scale 1 instead of dividing by it.
Vec2 GlfwWindow::ToFramebuffer(double x, double y) const {
  int ww = 0, wh = 0, fw = 0, fh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  const double sx = ww > 0 ? double(fw) / ww : 1.0, sy = wh > 0 ? double(fh) / wh : 1.0;
  return {float(x * sx), float((double(wh) - y) * sy)};
}

// Focus and iconify events both end here, and only a change of the combined state is reported.
// Minimising a focused window may send both events but pauses once; restoring it resumes only when
// it is neither iconified nor unfocused.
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
