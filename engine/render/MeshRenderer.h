// MeshRenderer: draws a shared mesh with one material per sub-mesh at its object's transform.
// It can be switched off (enabled), gives its world-space bounds (also without a GPU) and may
// cast a soft blob shadow on the ground below it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/StillGeometry.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  // The first material as shared with other renderers.
  std::shared_ptr<Material> sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
  }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownMaterials_ = false;  // new shared materials are copied again before they are changed
  }
  // This renderer's own first material: copied from the shared one on first use, so changing
  // it leaves other renderers alone.
  Material& material();
  // Every material made this renderer's own, as material() does for the first.
  std::vector<std::shared_ptr<Material>>& materials();

  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool value) { castShadows_ = value; }

  // The mesh's box transformed to world space (empty at the object's position without a mesh).
  Bounds bounds() const;
  Bounds localBounds() const;
  // The world bounds it had when the draw list found it still (valid while it stays so).
  const Bounds& stillBounds() const { return track_.bounds; }

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Mesh> mesh_;                        // geometry, shared
  std::vector<std::shared_ptr<Material>> materials_;  // one per sub-mesh; the last repeats
  bool ownMaterials_ = false;                         // materials_ were copied for this renderer
  bool castShadows_ = false;                          // draws a blob shadow below it
  mutable Bounds cachedBounds_;                       // world bounds at the versions below
  mutable unsigned cachedTransformVersion_ = ~0u;     // transform version of cachedBounds_
  mutable std::uint64_t cachedMeshRevision_ = 0;      // mesh revision of cachedBounds_
  mutable const Mesh* cachedMesh_ = nullptr;          // mesh of cachedBounds_
  mutable render::StillTrack track_;                  // the draw list's merging of still parts

  friend class render::StillGeometry;
};

}  // namespace engine

namespace engine::render {

inline StillGeometry::Group* StillGeometry::CellOf(const MeshRenderer& r) {
  return Live(r.track_.cell);
}
inline StillGeometry::Group* StillGeometry::MergedOf(const MeshRenderer& r) {
  return Live(r.track_.merged);
}

inline void StillGeometry::Note(const MeshRenderer& r, Group* cell, Group* merged) {
  StillTrack& t = r.track_;
  const Mesh* mesh = r.mesh_.get();
  const Material* material = r.materials_.empty() ? nullptr : r.materials_[0].get();
  const unsigned version = r.transform().version();
  if (version == t.transformVersion && mesh == t.mesh &&
      (mesh ? mesh->revision() : 0) == t.meshRevision && material == t.material &&
      r.castShadows_ == t.castShadows) {
    if (t.stillBuilds < kSettleBuilds) ++t.stillBuilds;
  } else {
    Changed(r, version, cell, merged);
  }
  if (cell) ++cell->seen;
  if (!merged) return;
  ++merged->seen;
  // A merged group holds each member's colour in its vertices: a member must keep its look.
  if (material &&
      (material->shader() != merged->material->shader() || material->finalColor() != t.look))
    LookChanged(*merged, t);
}

inline const StillDisc* StillGeometry::DiscOf(const MeshRenderer& r, const Group& cell) {
  const int disc = r.track_.disc;
  return disc >= 0 && std::size_t(disc) < cell.discs.size() ? &cell.discs[std::size_t(disc)]
                                                            : nullptr;
}

inline void StillGeometry::NoteOutOfView(Group& cell) {
  // Every member is looked at, so that each one that moved also breaks its merged group. The
  // mesh it joined with is looked into only while it still holds it.
  for (const StillWatch& w : cell.watches) {
    const unsigned version = w.transform->version();
    if (version != w.transformVersion || w.renderer->mesh_.get() != w.mesh ||
        w.mesh->revision() != w.meshRevision)
      Changed(*w.renderer, version, &cell, MergedOf(*w.renderer));
  }
}

}  // namespace engine::render
