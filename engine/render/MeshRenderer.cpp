/*
 * Ties a mesh and its materials to an object and is listed in the scene's RenderRegistry between
 * OnEnable() and OnDisable(). Materials stay shared until material() or materials() asks for
 * private copies, and world bounds are cached until the transform or mesh changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
  // A null material leaves the list empty, so sharedMaterial() returns null.
  if (material) materials_.push_back(std::move(material));
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  cachedMesh_ = nullptr;  // a new mesh may sit where the old one was freed
  cachedTransformVersion_ = ~0u;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_[0] = std::move(material);
  // The flag covers the whole list, so the next materials() call copies every slot again, even
  // ones already private. Fetch Material references anew after this.
  ownMaterials_ = false;
}

std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  if (!ownMaterials_) {
    // A null slot becomes a default material, so material() can dereference the first one.
    for (auto& m : materials_)
      m = std::make_shared<Material>(m ? *m : Material());
    ownMaterials_ = true;
  }
  return materials_;
}

Material& MeshRenderer::material() {
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  return *materials()[0];
}

Bounds MeshRenderer::localBounds() const {
  return mesh_ ? mesh_->bounds() : Bounds{};
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  const Mesh* mesh = mesh_.get();
  const std::uint64_t revision = mesh ? mesh->revision() : 0;
  // The pointer is compared as well as the revision because a copied mesh keeps its source's
  // revision, so two different meshes can carry the same number.
  if (t.version() != cachedTransformVersion_ || mesh != cachedMesh_ ||
      revision != cachedMeshRevision_) {
    cachedBounds_ = mesh ? mesh->bounds().Transformed(t.localToWorldMatrix())
                         : Bounds{t.position(), Vec3(0.0f)};
    cachedTransformVersion_ = t.version();
    cachedMesh_ = mesh;
    cachedMeshRevision_ = revision;
  }
  return cachedBounds_;
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Of(scene()).Add(*this);
}
void MeshRenderer::OnDisable() {
  RenderRegistry::Of(scene()).Remove(*this);
}

void MeshRenderer::InspectFields(FieldSink& fields) {
  if (mesh_) {
    std::size_t indices = 0;
    for (int i = 0; i < mesh_->subMeshCount(); ++i)
      indices += mesh_->GetTriangles(i).size();
    fields.Text("mesh", mesh_->name().empty() ? std::string_view("(unnamed)") : mesh_->name());
    fields.Text("vertices / triangles",
                std::to_string(mesh_->vertexCount()) + " / " + std::to_string(indices / 3));
  } else {
    fields.Text("mesh", "-");
  }
  bool shadows = castShadows_;
  if (fields.Bool("cast shadows", shadows)) SetCastShadows(shadows);
  // Stops before the material fields, which dereference the first slot.
  if (materials_.empty() || !materials_[0]) return;
  fields.Text("material", materials_[0]->name());
  Vec4 color = materials_[0]->color();
  if (fields.Color("colour", color)) material().SetColor(color);  // this renderer's own copy
}

}  // namespace engine
