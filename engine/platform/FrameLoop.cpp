/*
 * Keeps one framebuffer size and one set of edge cuts, and rewrites the scene's Screen when either
 * changes. Step advances the game and Draw only shows its present state, so a host can step
 * without drawing.
 */
#include "engine/platform/FrameLoop.h"

#include <GLES3/gl3.h>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/HostOverlay.h"

namespace engine::platform {

FrameLoop::FrameLoop(Scene& scene) : scene_(scene) {
  scene_.GetOrEmplace<Screen>();
  const Screen& s = *scene_.Get<Screen>();
  width_ = s.width();
  height_ = s.height();
}

void FrameLoop::SetFramebufferSize(int width, int height) {
  width_ = width;
  height_ = height;
  Screen& screen = *scene_.Get<Screen>();
  screen.SetSize(width, height);
  // Worked out anew from the kept insets: 540 x 960 with 40 cut at the top and 20 at the bottom
  // gives a 540 x 900 area starting at y = 20.
  screen.SetSafeArea(insets_.SafeAreaOf(width, height));
}

void FrameLoop::SetSafeAreaInsets(const ScreenInsets& insets) {
  insets_ = insets;
  scene_.Get<Screen>()->SetSafeArea(insets_.SafeAreaOf(width_, height_));
}

void FrameLoop::Step(float frameSeconds) {
  scene_.Step(frameSeconds);
  lastFrameSeconds_ = frameSeconds;
  ++frames_;
}

void FrameLoop::Draw(GlContext& context) {
  // An empty framebuffer, as a minimised window may have, skips the picture but not the steps.
  if (width_ <= 0 || height_ <= 0 || !context.MakeCurrent()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Cleared here too, so a scene without a renderer shows black rather than stale memory.
  glViewport(0, 0, width_, height_);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_.Render(width_, height_);
  if (overlay_ && overlay_->open()) overlay_->Draw(width_, height_, lastFrameSeconds_);
  context.Present();
}

float FrameLoop::FixedFrameTime(int targetFrameRate) {
  return targetFrameRate > 0 ? 1.0f / float(targetFrameRate) : 1.0f / 30.0f;
}

}  // namespace engine::platform
