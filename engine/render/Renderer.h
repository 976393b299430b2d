// Renderer: the scene system that draws the 3D scene. In Render(w, h) it builds a DrawList from
// the enabled renderers and particle systems of active objects, seen by Camera::main, at the
// scene's quality level, and replays it with GL. Building the list needs no GL, so it can be
// measured and tested headless. Without a usable GL context it warns once and draws nothing.
// Install with scene.Emplace<render::Renderer>(scene).
#pragma once

#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Scene;
}

namespace engine::render {

namespace gl {
class GlBackend;
}

class Renderer : public SceneSystem {
 public:
  explicit Renderer(Scene& scene);
  ~Renderer() override;

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

  // Builds this frame's draw list for a width x height framebuffer (CPU only).
  const DrawList& BuildDrawList(int width, int height);
  const DrawList& drawList() const { return list_; }
  const DrawStats& stats() const { return list_.stats; }

  // Builds the draw list and draws it into the bound framebuffer.
  void Render(int framebufferWidth, int framebufferHeight) override;
  void SceneUnloading() override;

  // GL objects were created and drawing works.
  bool gpuReady() const { return gpu_ != nullptr; }
  // Frees every GL object; the host calls it while its context is still current.
  void ReleaseGpuResources() override;

 private:
  Scene& scene_;                        // what is drawn
  RenderSettings settings_;             // light, sky, shadows, quality levels
  DrawListBuilder builder_;             // reused sorting storage
  DrawList list_;                       // the last frame's list
  std::unique_ptr<gl::GlBackend> gpu_;  // created on the first Render with a context
  bool warnedNoContext_ = false;        // told once that nothing is drawn without a context
  bool shadersFailed_ = false;          // the programs do not build on this GPU
};

}  // namespace engine::render
