#include "engine/platform/web/WebHost.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/AnimationFrameGate.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FrameTimeGovernor.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/PrimaryPointer.h"
#include "engine/platform/SaveNotice.h"
#include "engine/platform/SpeedSteps.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/render/Renderer.h"

// clang-format off
// The page's safe-area insets in CSS pixels of the canvas (left, top, right, bottom); zeros
// when the page gives none.
EM_JS(void, host_safe_area, (double* out), {
  const insets = Module.hostSafeArea ? Module.hostSafeArea() : [ 0, 0, 0, 0 ];
  for (let i = 0; i < 4; ++i)
    HEAPF64[(out >> 3) + i] = +insets[i] || 0;
});

// Tells the page that the game drew its first frame, and that it has ended.
EM_JS(void, host_notify_page, (int what), {
  if (what === 0 && Module.hostFirstFrame) Module.hostFirstFrame();
  if (what === 1 && Module.hostEnded) Module.hostEnded();
});

// Tells a watching page (Module.hostFrameDrawn, set by the figures script) what each game
// frame cost on the main thread and how many draw calls its 3D scene took.
EM_JS(void, host_frame_drawn, (double milliseconds, int drawCalls), {
  if (Module.hostFrameDrawn) Module.hostFrameDrawn(milliseconds, drawCalls);
});

// Tells the page why the game cannot run there.
EM_JS(void, host_page_failed, (const char* why), {
  if (Module.hostFailed) Module.hostFailed(UTF8ToString(why));
});

// pagehide has no html5 callback: the page's listener calls back in.
EM_JS(void, host_listen_pagehide, (), {
  window.addEventListener("pagehide", function() { Module._host_page_hidden(); });
});
// clang-format on

namespace engine::platform {

namespace {

// Device pixels per CSS pixel the 3D scene is drawn at, at most (before its render scale): a
// phone's screen of three has more pixels to fill than the eye tells apart in a moving scene.
constexpr double kMaxSceneDensity = 2.0;

// What each rung of the frame-time governor draws. From the top: the quality table's levels
// (render scale, then shadows) with the 3D scene at kMaxSceneDensity and the UI at the device's
// full resolution; then the lowest level with the scene at about the CSS resolution; last, that
// with the UI at kMaxSceneDensity too, for a device whose fill cannot keep up with the UI's
// panels and text at three pixels per CSS pixel.
constexpr int kRungsBelowQuality = 2;
constexpr double kLowScene = 0.75;  // part of the scene's density on the rungs below the table

struct Rung {
  int maxQualityLevel;  // the renderer's highest level
  double sceneDensity;  // the 3D scene's canvas, device pixels per CSS pixel before render scale
  double uiDensity;     // the UI's canvas, device pixels per CSS pixel
};

Rung RungOf(int rung, double deviceRatio) {
  const double scene = std::min(deviceRatio, kMaxSceneDensity);
  if (rung >= kRungsBelowQuality) return {rung - kRungsBelowQuality, scene, deviceRatio};
  return {0, scene * kLowScene, rung == 0 ? scene : deviceRatio};
}

// The page's canvases: the UI's on top, which takes the touches, and the 3D scene's under it.
constexpr const char* kUiCanvas = "#canvas";
constexpr const char* kSceneCanvas = "#scene";

// Everything the page's animation frames run, alive for the page's life.
class WebRun {
 public:
  WebRun(Scene& scene, const HostOptions& options, std::unique_ptr<WebCanvas> canvas,
         std::unique_ptr<WebCanvas> sceneCanvas)
      : scene_(scene),
        options_(options),
        canvas_(std::move(canvas)),
        sceneCanvas_(std::move(sceneCanvas)),
        loop_(scene),
        pointer_(scene.GetOrEmplace<Input>()),
        notice_(scene),
        speed_(options.speed),
        governor_(scene.time().qualityLevelCount() + kRungsBelowQuality) {
    canvas_->FollowDisplaySize(rung().uiDensity);
    const glm::ivec2 size = canvas_->framebufferSize();
    loop_.SetFramebufferSize(size.x, size.y);
    FollowSafeArea();
    Limit();
  }

  // One animation frame.
  void Tick() {
    const double now = emscripten_get_now() / 1000.0;
    FollowCanvas();
    if (options_.saveFailure) {
      const std::string failure = options_.saveFailure();
      // Said once in the console too each time saving starts failing, as the notice shows it.
      if (!failure.empty() && failure != lastFailure_)
        Log::Warning("web: Progress can't be saved: {}", failure);
      lastFailure_ = failure;
      notice_.Update(failure);
    }
    if (!playing_) {
      // Before the tap to play: one frame is drawn to be seen behind the page's screen.
      if (!drawn_) {
        loop_.Step(FrameLoop::FixedFrameTime(scene_.time().targetFrameRate()));
        Draw();
        drawn_ = true;
        host_notify_page(0);
      }
      return;
    }
    if (!gate_.Due(now, scene_.time().targetFrameRate())) return;
    // A stall counts as one long frame, which the scene cuts itself.
    const float dt = last_ < 0.0 ? FrameLoop::FixedFrameTime(scene_.time().targetFrameRate())
                                 : float(std::clamp(now - last_, 0.0, 1.0));
    if (last_ >= 0.0) Govern(now - last_);
    last_ = now;
    for (int step = speed_.Next(); step > 0; --step)
      loop_.Step(dt);
    Draw();
    const render::Renderer* renderer = scene_.Get<render::Renderer>();
    host_frame_drawn(emscripten_get_now() - now * 1000.0,
                     renderer ? renderer->stats().drawCalls : 0);
    if (options_.quitRequested && options_.quitRequested()) End();
  }

  // The page's tap to play: the game starts stepping.
  void Play() {
    if (playing_) return;
    playing_ = true;
    Restart();
  }

  // The page was hidden (or shown again).
  void Hidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
      pointer_.Cancel();
      emscripten_pause_main_loop();
      scene_.SendApplicationPause(true);
      Flush();
    } else {
      Restart();
      emscripten_resume_main_loop();
      scene_.SendApplicationPause(false);
    }
  }

  // Saves durably (the page is going away, or may be discarded while hidden).
  void Flush() {
    if (options_.onHidden) options_.onHidden();
  }

  PrimaryPointer& pointer() { return pointer_; }

  // A position on the canvas (CSS pixels from its top-left corner) in screen pixels.
  Vec2 ScreenPosition(double cssX, double cssY) const {
    const glm::dvec2 css = canvas_->cssSize();
    const double sx = css.x > 0.0 ? loop_.width() / css.x : 1.0;
    const double sy = css.y > 0.0 ? loop_.height() / css.y : 1.0;
    return {float(cssX * sx), float(loop_.height() - cssY * sy)};
  }
  Vec2 screenSize() const { return {float(loop_.width()), float(loop_.height())}; }

 private:
  // The next game frame runs at the next animation frame, with one frame's time.
  void Restart() {
    gate_.Reset();
    last_ = -1.0;
  }

  void FollowCanvas() {
    if (canvas_->FollowDisplaySize(rung().uiDensity)) {
      const glm::ivec2 size = canvas_->framebufferSize();
      loop_.SetFramebufferSize(size.x, size.y);
    }
    FollowSafeArea();
  }

  // The UI (with the world's boards) on the page's canvas, cleared to see-through; the 3D scene
  // under it on its own canvas, at the rung's density times the quality level's render scale.
  // The browser stretches both over the screen.
  void Draw() {
    if (canvas_->MakeCurrent()) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, loop_.width(), loop_.height());
      glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      scene_.Render(loop_.width(), loop_.height());
    }
    render::Renderer* renderer = scene_.Get<render::Renderer>();
    if (!renderer || !sceneCanvas_->MakeCurrent()) return;
    sceneCanvas_->FollowDisplaySize(SceneDensity(*renderer));
    const glm::ivec2 size = sceneCanvas_->framebufferSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer->DrawOnHostSurface(size.x, size.y);
  }

  // The frame-time governor's level for this game frame, which came `interval` seconds after
  // the one before.
  void Govern(double interval) {
    const int before = governor_.level();
    const int level = governor_.Frame(interval, scene_.time().targetFrameRate());
    if (level == before) return;
    Limit();
    if (const auto* renderer = scene_.Get<render::Renderer>())
      Log::Info(
          "web: drawing quality {} -> {} (quality level {}, the 3D scene at {:.2f} device "
          "pixels per CSS pixel)",
          before, level, renderer->qualityLevel(), SceneDensity(*renderer));
  }

  Rung rung() const { return RungOf(governor_.level(), emscripten_get_device_pixel_ratio()); }

  // Device pixels per CSS pixel of the 3D scene's canvas.
  double SceneDensity(const render::Renderer& renderer) const {
    return rung().sceneDensity * renderer.renderScale();
  }

  void Limit() {
    if (auto* renderer = scene_.Get<render::Renderer>())
      renderer->SetHostLimits({.maxQualityLevel = rung().maxQualityLevel, .ownSurface = true});
  }

  void FollowSafeArea() {
    double css[4] = {0, 0, 0, 0};
    host_safe_area(css);
    const glm::dvec2 cssSize = canvas_->cssSize();
    const double ratio = cssSize.x > 0.0 ? loop_.width() / cssSize.x : 1.0;
    const auto px = [ratio](double v) { return std::max(0, int(std::lround(v * ratio))); };
    const ScreenInsets insets{px(css[0]), px(css[1]), px(css[2]), px(css[3])};
    if (insets == insets_) return;
    insets_ = insets;
    loop_.SetSafeAreaInsets(insets);
  }

  // The run is over (the bot played its stages): saved, and the page is told.
  void End() {
    emscripten_cancel_main_loop();
    if (options_.onQuit) options_.onQuit();
    if (options_.saveFailure && !options_.saveFailure().empty())
      Log::Error("web: progress could not be saved: {}", options_.saveFailure());
    host_notify_page(1);
  }

  Scene& scene_;                            // the game
  HostOptions options_;                     // how to run it
  std::unique_ptr<WebCanvas> canvas_;       // the UI's canvas, which takes the touches
  std::unique_ptr<WebCanvas> sceneCanvas_;  // the 3D scene's, under it
  FrameLoop loop_;                          // steps and draws the scene
  PrimaryPointer pointer_;                  // the first touch or the mouse
  SaveNotice notice_;                       // "Progress can't be saved"
  SpeedSteps speed_;                        // scene steps per frame
  AnimationFrameGate gate_;                 // the target frame rate on animation frames
  FrameTimeGovernor governor_;              // the rung the frame times allow (RungOf)
  ScreenInsets insets_;                     // the safe-area insets in use
  std::string lastFailure_;  // why saving failed at the last frame, empty if it worked
  double last_ = -1.0;       // when the last game frame ran, seconds; < 0 for none
  bool playing_ = false;     // the page's tap to play came
  bool drawn_ = false;       // the first frame was drawn
  bool hidden_ = false;      // the page is hidden
};

std::unique_ptr<WebRun> theRun;  // the page's one game

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
  PrimaryPointer& pointer = theRun->pointer();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    const int id = int(touch.identifier);
    const Vec2 p = theRun->ScreenPosition(touch.targetX, touch.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        pointer.Press(id, p);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        pointer.Move(id, p, theRun->screenSize());
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        pointer.Release(id, p);
        break;
      default:
        if (pointer.held() == id) pointer.Cancel();
        break;
    }
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
  PrimaryPointer& pointer = theRun->pointer();
  const Vec2 p = theRun->ScreenPosition(event->targetX, event->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button == 0) pointer.Press(PrimaryPointer::kMouse, p);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      pointer.Move(PrimaryPointer::kMouse, p, theRun->screenSize());
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button == 0) pointer.Release(PrimaryPointer::kMouse, p);
      break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      if (pointer.held() == PrimaryPointer::kMouse) pointer.Cancel();
      break;
    default:
      break;
  }
  return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  theRun->pointer().Cancel();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  theRun->Hidden(event->hidden != 0);
  return EM_FALSE;
}

void Tick() {
  theRun->Tick();
}

}  // namespace

int RunWeb(Scene& scene, const HostOptions& options) {
  std::string whyNot;
  std::unique_ptr<WebCanvas> canvas =
      WebCanvas::Open(kUiCanvas, WebCanvas::Layer::SeeThrough, whyNot);
  std::unique_ptr<WebCanvas> sceneCanvas =
      canvas ? WebCanvas::Open(kSceneCanvas, WebCanvas::Layer::Opaque, whyNot) : nullptr;
  if (!canvas || !sceneCanvas) {
    Log::Error("web: {}", whyNot);
    host_page_failed(whyNot.c_str());
    return kExitNoWindow;
  }
  theRun = std::make_unique<WebRun>(scene, options, std::move(canvas), std::move(sceneCanvas));

  const char* target = kUiCanvas;
  emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseleave_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnBlur);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
  host_listen_pagehide();

  // Frames on requestAnimationFrame (a rate of 0); main returns to the browser here and the
  // stack it built the game on stays as it is.
  emscripten_set_main_loop(Tick, 0, EM_TRUE);
  return kExitOk;
}

}  // namespace engine::platform

extern "C" {

// The page's tap to play.
EMSCRIPTEN_KEEPALIVE void host_play() {
  if (engine::platform::theRun) engine::platform::theRun->Play();
}

// The page is going away (pagehide): save now.
EMSCRIPTEN_KEEPALIVE void host_page_hidden() {
  if (engine::platform::theRun) engine::platform::theRun->Flush();
}

}  // extern "C"
