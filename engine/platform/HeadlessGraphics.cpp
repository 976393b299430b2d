/*
 * Draws a scene offscreen on request and reads the pixels back. The service lives in the scene, so
 * its context and framebuffer are reused from one capture to the next. Without a context it stays
 * installed, which is why EGL is tried, and its absence logged, once per scene.
 */
#include "engine/platform/HeadlessGraphics.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/EglHeadlessContext.h"
#include "engine/render/gl/GlFramebuffer.h"

namespace engine::platform {

HeadlessGraphics::HeadlessGraphics(Scene& scene) : scene_(scene) {
  std::string whyNot;
  context_ = EglHeadlessContext::Create(whyNot);
  if (!context_) Log::Warning("headless: {}; running without pictures", whyNot);
}

HeadlessGraphics::~HeadlessGraphics() {
  if (!context_) return;
  // GL deletes objects in the current context, so this one is bound before the framebuffer and the
  // scene's resources are released.
  context_->MakeCurrent();
  target_.reset();
  // The renderer's GL objects live in this context; free them before it goes.
  scene_.ReleaseGpuResources();
}

HeadlessGraphics& HeadlessGraphics::Of(Scene& scene) {
  if (auto* g = scene.Get<HeadlessGraphics>()) return *g;
  return scene.Emplace<HeadlessGraphics>(scene);
}

std::vector<std::uint8_t> HeadlessGraphics::Capture(int width, int height) {
  if (!context_ || width <= 0 || height <= 0 || !context_->MakeCurrent()) return {};
  // The framebuffer is kept while the size stays the same and replaced when it changes.
  if (!target_ || target_->width() != width || target_->height() != height)
    target_ = std::make_unique<render::gl::GlFramebuffer>(width, height);
  if (!target_->valid()) return {};
  Screen* screen = scene_.Get<Screen>();
  if (!screen) screen = &scene_.Emplace<Screen>();
  // The scene's Screen takes the picture's size before rendering and keeps it afterwards.
  screen->SetSize(width, height);
  target_->Bind();
  glViewport(0, 0, width, height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_.Render(width, height);
  glFinish();
  std::vector<std::uint8_t> pixels = target_->ReadPixels();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

std::vector<std::uint8_t> CaptureFrame(Scene& scene, int width, int height) {
  return HeadlessGraphics::Of(scene).Capture(width, height);
}

}  // namespace engine::platform
