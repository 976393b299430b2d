// Renderer: the scene system that draws the 3D scene. In Render(w, h) it builds a DrawList from
// the enabled renderers and particle systems of active objects, seen by Camera::main, at the
// scene's quality level, and replays it with GL. Building the list needs no GL, so it can be
// measured and tested headless. Without a usable GL context it warns once and draws nothing.
// A host may limit the level (its own frame-time governor) and draw the 3D scene on a surface of
// its own (HostLimits).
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

  // What a host asks of the 3D scene over the scene's quality level; none until a host sets them.
  struct HostLimits {
    int maxQualityLevel = 1 << 30;  // the highest level drawn (the host's frame-time governor)
    // The host draws the 3D scene itself (DrawOnHostSurface) on a surface it sizes for the
    // level's render scale (the browser's scene canvas): the scene's render pass leaves it out,
    // and the draw list is at full scale.
    bool ownSurface = false;
  };
  void SetHostLimits(const HostLimits& limits) { host_ = limits; }
  // The quality level drawn at and the fraction of the framebuffer it asks for, the host's limits
  // included.
  int qualityLevel() const;
  float renderScale() const;

  // Builds this frame's draw list for a width x height framebuffer (CPU only).
  const DrawList& BuildDrawList(int width, int height);
  const DrawList& drawList() const { return list_; }
  const DrawStats& stats() const { return list_.stats; }

  // Builds the draw list and draws it into the bound framebuffer (nothing when the host draws
  // the scene on its own surface).
  void Render(int framebufferWidth, int framebufferHeight) override;
  // With HostLimits::ownSurface: builds the draw list and draws it into the bound framebuffer,
  // the host's surface of width x height pixels, at full scale.
  void DrawOnHostSurface(int width, int height) { Draw(width, height); }
  void SceneUnloading() override;

  // GL objects were created and drawing works.
  bool gpuReady() const { return gpu_ != nullptr; }
  // Frees every GL object; the host calls it while its context is still current.
  void ReleaseGpuResources() override;

 private:
  void Draw(int framebufferWidth, int framebufferHeight);

  Scene& scene_;                        // what is drawn
  RenderSettings settings_;             // light, sky, shadows, quality levels
  DrawListBuilder builder_;             // reused sorting storage
  DrawList list_;                       // the last frame's list
  std::unique_ptr<gl::GlBackend> gpu_;  // created on the first Render with a context
  HostLimits host_;                     // what the host asks of the 3D scene
  bool warnedNoContext_ = false;        // told once that nothing is drawn without a context
  bool shadersFailed_ = false;          // the programs do not build on this GPU
};

}  // namespace engine::render
