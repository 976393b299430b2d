// DrawList: everything one frame draws, built on the CPU without touching GL: the camera
// matrices, per-instance data, and batches that share a mesh, sub-mesh and material (so many
// identical objects cost one instanced draw), opaque ones grouped by shader and material,
// transparent ones back to front, plus blob shadows and particles. DrawListBuilder fills it from
// the scene's RenderRegistry (culling what the camera cannot see, still scenery by cells and
// merged into one mesh per shader: StillGeometry); the GL backend only replays it. stats holds
// the frame's draw calls for benchmarks, tests and the inspector.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StillGeometry.h"

namespace engine {
class Camera;
class Mesh;
class MeshRenderer;
class RenderRegistry;
}  // namespace engine

namespace engine::render {

// One drawn object: its model matrix and colour (material colour times opacity).
struct InstanceData {
  Mat4 model{1.0f};  // object to world
  Vec4 color{1.0f};  // rgba multiplier
};

// A camera-facing particle quad.
struct ParticleInstance {
  Vec4 positionSize{0.0f};  // world xyz, side length in w
  Vec4 color{1.0f};         // rgba
};

// Instances [first, first + count) of DrawList::instances drawn with one mesh and material.
struct DrawBatch {
  std::shared_ptr<const Mesh> mesh;          // geometry, kept alive until the list is cleared
  int subMesh = 0;                           // which index list
  std::shared_ptr<const Material> material;  // shader and parameters
  std::uint32_t first = 0;                   // first instance
  std::uint32_t count = 0;                   // number of instances
};

struct DrawList {
  Mat4 view{1.0f};                      // world to view
  Mat4 projection{1.0f};                // view to clip
  Vec3 cameraPosition{0.0f};            // world
  bool hasCamera = false;               // false: only the clear colour is drawn
  bool drawSky = true;                  // sky gradient, else clear with clearColor
  Vec4 clearColor{0, 0, 0, 1};          // used when the sky is off
  float renderScale = 1.0f;             // fraction of the framebuffer to draw at
  std::vector<InstanceData> instances;  // every mesh instance, grouped by batch
  std::vector<DrawBatch> opaque;        // drawn first, depth written
  std::vector<DrawBatch> transparent;   // drawn blended, back to front
  std::vector<InstanceData>
      shadows;  // blob shadow discs (unit disc scaled), colour alpha = darkness
  std::vector<ParticleInstance> particles;  // live particles of every system
  DrawStats stats;                          // what replaying costs

  // Empties the lists, keeping their memory.
  void Clear();
};

class DrawListBuilder {
 public:
  struct Frustum;  // the view's planes, for culling

  // Fills out from the registry's renderers and particle systems, seen by camera on a
  // width x height framebuffer at the given quality level.
  void Build(const RenderRegistry& registry, const Camera* camera, const RenderSettings& settings,
             int qualityLevel, int width, int height, DrawList& out);

 private:
  // One sub-mesh of one visible renderer, waiting to be sorted into batches.
  struct Item {
    std::uint64_t key;                          // opaque order: shader, material, mesh, sub-mesh
    std::uint32_t instance;                     // index into instances_, the tie-break
    float depth;                                // view distance of the bounds centre
    int subMesh;                                // which index list
    const std::shared_ptr<Mesh>* mesh;          // the renderer's mesh
    const std::shared_ptr<Material>* material;  // the renderer's material for this sub-mesh
  };
  // Every renderer's items and shadows by the still groups as they are; note: also tell the
  // groups what each renderer is like now.
  // counted: every renderer is noted one by one, as one may have left the registry since the
  // last build; otherwise the members of cells out of view are noted through their cell.
  void Gather(const std::vector<MeshRenderer*>& renderers, const RenderSettings& settings,
              bool shadows, const Frustum& planes, DrawList& out, bool note, bool counted);
  void Add(const std::shared_ptr<Mesh>& mesh, int subMesh,
           const std::shared_ptr<Material>& material, const Mat4& model, float depth);
  void Emit(std::vector<Item>& items, std::vector<DrawBatch>& batches, DrawList& out);

  std::vector<Item> opaqueItems_;        // reused between frames
  std::vector<Item> transparentItems_;   // reused between frames
  std::vector<InstanceData> instances_;  // unsorted instance data of the items
  std::shared_ptr<Material> defaultMaterial_ =
      std::make_shared<Material>();  // for renderers without one
  StillGeometry still_;  // still scenery: culled by cells, merged per shader and ground square
  std::uint64_t departures_ = 0;  // the registry's departures at the last build
};

}  // namespace engine::render
