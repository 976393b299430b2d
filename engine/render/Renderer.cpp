/*
 * Builds the scene's draw list and passes it to a GL backend, which is created by the first Draw
 * that finds a current context. The list is built before the backend is looked for, so it is
 * filled even when nothing can be drawn. A missing context is looked for again on each Draw, while
 * a failed shader build is remembered until ReleaseGpuResources.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/CurrentContext.h"
#include "engine/render/gl/GlBackend.h"

namespace engine::render {

Renderer::Renderer(Scene& scene) : scene_(scene) {}

Renderer::~Renderer() = default;

int Renderer::qualityLevel() const {
  // The host's limit caps the level; a lower index is a lower quality.
  return std::min(scene_.time().qualityLevel(), host_.maxQualityLevel);
}

float Renderer::renderScale() const {
  return glm::clamp(settings_.Level(qualityLevel()).renderScale, 0.1f, 1.0f);
}

const DrawList& Renderer::BuildDrawList(int width, int height) {
  builder_.Build(RenderRegistry::Of(scene_), Camera::main(scene_), settings_, qualityLevel(), width,
                 height, list_);
  // Overrides the quality level's scale when the host has its own surface.
  if (host_.ownSurface) list_.renderScale = 1.0f;
  return list_;
}

void Renderer::Render(int framebufferWidth, int framebufferHeight) {
  // With its own surface, drawing happens only through a direct call to Draw.
  if (!host_.ownSurface) Draw(framebufferWidth, framebufferHeight);
}

void Renderer::Draw(int framebufferWidth, int framebufferHeight) {
  BuildDrawList(framebufferWidth, framebufferHeight);
  if (!gpu_) {
    if (shadersFailed_) return;
    // A context may still come later (a headless picture), so look again next time, warning
    // only once.
    if (!gl::IsContextCurrent()) {
      if (!warnedNoContext_)
        Log::Warning("render: no OpenGL ES context is current; the scene is not drawn");
      warnedNoContext_ = true;
      return;
    }
    auto backend = std::make_unique<gl::GlBackend>();
    if (!backend->valid()) {
      Log::Warning("render: the shaders could not be built; the scene is not drawn");
      shadersFailed_ = true;
      return;
    }
    gpu_ = std::move(backend);
  }
  gpu_->Draw(list_, settings_, framebufferWidth, framebufferHeight);
}

void Renderer::SceneUnloading() {
  list_.Clear();
}

void Renderer::ReleaseGpuResources() {
  list_.Clear();
  gpu_.reset();
  // Lets the next Draw try the shaders again.
  shadersFailed_ = false;
}

}  // namespace engine::render
