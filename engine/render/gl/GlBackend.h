// GlBackend: replays a DrawList with OpenGL ES 3.0: sky gradient, opaque instanced batches,
// blob shadows, transparent batches, particles; at a render scale below 1 it draws into a
// smaller offscreen buffer and stretches that over the target. Meshes are uploaded lazily and
// re-uploaded when their revision changes (a mesh marked SetFreedOnUpload then lets its CPU
// arrays go); GPU objects are released with the backend (or when their mesh is freed). Needs a
// current GL context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::render::gl {

class GlBackend {
 public:
  GlBackend();
  ~GlBackend();
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  // Every program the first picture needs compiled.
  bool valid() const { return valid_; }
  // Draws the list into the framebuffer bound now, which is width x height pixels.
  void Draw(const DrawList& list, const RenderSettings& settings, int width, int height);

 private:
  struct CachedMesh {
    std::weak_ptr<const Mesh> source;  // expires when the mesh is freed
    std::uint64_t revision = 0;        // revision that was uploaded
    std::unique_ptr<GlMesh> gpu;       // the upload
  };
  const GlMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
  void DrawScene(const DrawList& list, const RenderSettings& settings, int width, int height);
  void DrawBatches(const std::vector<DrawBatch>& batches);
  // Binds a mesh program with this frame's camera and light.
  void UseMeshProgram(GlProgram& program);
  void DrawParticles(const DrawList& list, const Mat4& viewProjection);
  static void Upload(GLuint buffer, const void* data, std::size_t bytes);

  bool valid_ = false;  // programs compiled
  // The camera and light of the frame being drawn, for whichever mesh program draws.
  struct FrameUniforms {
    Mat4 viewProjection{1.0f};  // world to clip
    Vec3 toLight{0.0f};         // unit, towards the light
    Vec3 lightColor{0.0f};      // times intensity
    Vec3 ambientSky{0.0f};      // ambient from above
    Vec3 ambientGround{0.0f};   // ambient from below
    Vec3 cameraPosition{0.0f};  // world
  };

  GlProgram meshProgram_;                               // lit / unlit / blob shadows
  std::unique_ptr<GlProgram> dissolveProgram_;          // lit with dissolve, built when first drawn
  GlProgram* current_ = nullptr;                        // the mesh program bound in this pass
  FrameUniforms frame_;                                 // for the mesh programs
  GlProgram skyProgram_;                                // gradient
  std::unique_ptr<GlProgram> particleProgram_;          // billboards, built when first drawn
  std::unordered_map<const Mesh*, CachedMesh> meshes_;  // uploads by mesh
  std::unique_ptr<GlMesh> shadowDisc_;                  // unit plane for shadows
  GLuint instanceBuffer_ = 0;                           // mesh instance data of the frame
  GLuint shadowBuffer_ = 0;                             // shadow instance data of the frame
  GLuint particleBuffer_ = 0;                           // particle instance data of the frame
  GLuint particleQuad_ = 0;                             // four corners of a particle
  GLuint particleVao_ = 0;                              // particle attribute layout
  GLuint emptyVao_ = 0;                                 // for the attribute-less sky triangle
  std::unique_ptr<GlFramebuffer> scaled_;               // lower-resolution target
};

}  // namespace engine::render::gl
