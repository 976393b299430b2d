// HeadlessGraphics: a scene service that owns a surfaceless EGL context and an offscreen
// framebuffer, and renders the scene's current state into RGBA pixels. When EGL is missing it
// says so once and every capture comes back empty.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Scene;
namespace render::gl {
class GlFramebuffer;
}
}  // namespace engine

namespace engine::platform {

class EglHeadlessContext;

class HeadlessGraphics {
 public:
  explicit HeadlessGraphics(Scene& scene);
  ~HeadlessGraphics();
  HeadlessGraphics(const HeadlessGraphics&) = delete;
  HeadlessGraphics& operator=(const HeadlessGraphics&) = delete;

  // The scene's service, installed on first use.
  static HeadlessGraphics& Of(Scene& scene);

  // A GL context is available.
  bool available() const { return context_ != nullptr; }
  // Draws the scene at width x height and returns its pixels (top row first); empty without GL.
  std::vector<std::uint8_t> Capture(int width, int height);

 private:
  Scene& scene_;                                       // what is drawn
  std::unique_ptr<EglHeadlessContext> context_;        // null when EGL is unavailable
  std::unique_ptr<render::gl::GlFramebuffer> target_;  // offscreen colour + depth
};

// Renders the scene's current state into RGBA pixels (top row first) through the scene's
// HeadlessGraphics; empty when there is no EGL.
std::vector<std::uint8_t> CaptureFrame(Scene& scene, int width, int height);

}  // namespace engine::platform
