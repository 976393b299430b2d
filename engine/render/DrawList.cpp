#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {

namespace {

// The six planes of the view frustum (ax + by + cz + d >= 0 inside), from a view-projection matrix.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
      r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Visible(const std::array<Vec4, 6>& planes, const Bounds& b) {
  for (const Vec4& p : planes) {
    const float reach =
        std::abs(p.x) * b.extents.x + std::abs(p.y) * b.extents.y + std::abs(p.z) * b.extents.z;
    if (glm::dot(Vec3(p), b.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace

void DrawList::Clear() {
  instances.clear();
  opaque.clear();
  transparent.clear();
  shadows.clear();
  particles.clear();
  stats = {};
  hasCamera = false;
}

void DrawListBuilder::Build(const RenderRegistry& registry, const Camera* camera,
                            const RenderSettings& settings, int qualityLevel, int width, int height,
                            DrawList& out) {
  out.Clear();
  opaqueItems_.clear();
  transparentItems_.clear();
  instances_.clear();
  if (!camera || width <= 0 || height <= 0) return;

  const QualityLevel level = settings.Level(qualityLevel);
  out.hasCamera = true;
  out.renderScale = glm::clamp(level.renderScale, 0.1f, 1.0f);
  out.view = camera->viewMatrix();
  out.projection = camera->projectionMatrix(float(width) / float(height));
  out.cameraPosition = camera->transform().position();
  out.drawSky = camera->clearFlags() == Camera::ClearFlags::Skybox;
  out.clearColor = out.drawSky ? settings.skyHorizon : camera->backgroundColor();
  const auto planes = FrustumPlanes(out.projection * out.view);

  for (MeshRenderer* r : registry.meshRenderers()) {
    const std::shared_ptr<Mesh>& mesh = r->sharedMesh();
    if (!mesh || mesh->vertexCount() == 0) continue;
    const Bounds b = r->bounds();
    if (!Visible(planes, b)) {
      ++out.stats.culled;
      continue;
    }
    const Mat4& model = r->transform().localToWorldMatrix();
    const auto& materials = r->sharedMaterials();
    const float depth = -(out.view * Vec4(b.center, 1.0f)).z;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      if (mesh->GetTriangles(s).empty()) continue;
      const std::shared_ptr<Material>* material = &defaultMaterial_;
      if (!materials.empty()) {
        const auto& m = materials[std::min(std::size_t(s), materials.size() - 1)];
        if (m) material = &m;
      }
      const Material& mat = **material;
      if (mat.finalColor().a <= 0.0f) continue;  // faded out completely
      const auto index = std::uint32_t(instances_.size());
      instances_.push_back({model, mat.finalColor()});
      Item item{&mesh, material, s, int(mat.shader()), depth, index};
      (mat.isTransparent() ? transparentItems_ : opaqueItems_).push_back(item);
    }
    if (level.shadows && r->castShadows()) {
      const float lift = b.min().y - settings.shadowPlaneY;
      if (lift > -b.size().y) {
        const float radius = std::max(b.extents.x, b.extents.z) * settings.shadowRadiusScale;
        const float fade = glm::clamp(1.0f - std::max(lift, 0.0f) / 4.0f, 0.0f, 1.0f);
        const Vec3 centre(b.center.x, settings.shadowPlaneY + 0.01f, b.center.z);
        const Mat4 disc = glm::scale(glm::translate(Mat4(1.0f), centre),
                                     Vec3(radius * 2.0f, 1.0f, radius * 2.0f));
        out.shadows.push_back({disc, Vec4(0, 0, 0, settings.shadowStrength * fade)});
      }
    }
  }

  if (level.particles) {
    for (ParticleSystem* ps : registry.particleSystems()) {
      for (const ParticleSystem::Particle& p : ps->particles()) {
        const Vec4 color = ps->ColorOf(p);
        const float size = ps->SizeOf(p);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        out.particles.push_back({Vec4(ps->WorldPositionOf(p), size), color});
      }
    }
  }

  // Opaque: grouped by shader, material, mesh and sub-mesh so identical objects share a draw;
  // materials and meshes in the order they were made, so the order repeats from run to run.
  std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
    if (a.shader != b.shader) return a.shader < b.shader;
    const std::uint64_t materialA = (*a.material)->creationOrder();
    const std::uint64_t materialB = (*b.material)->creationOrder();
    if (materialA != materialB) return materialA < materialB;
    const std::uint64_t meshA = (*a.mesh)->creationOrder();
    const std::uint64_t meshB = (*b.mesh)->creationOrder();
    if (meshA != meshB) return meshA < meshB;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    return a.instance < b.instance;
  });
  // Transparent: far to near, so blending composes; neighbours that match still share a draw.
  std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  Emit(opaqueItems_, out.opaque, out);
  Emit(transparentItems_, out.transparent, out);

  DrawStats& st = out.stats;
  st.drawCalls += int(out.opaque.size() + out.transparent.size()) + (out.drawSky ? 1 : 0) +
                  (out.shadows.empty() ? 0 : 1) + (out.particles.empty() ? 0 : 1);
  st.instances += int(out.instances.size() + out.shadows.size() + out.particles.size());
  st.triangles += (out.drawSky ? 1 : 0) + 2 * (out.shadows.size() + out.particles.size());
}

void DrawListBuilder::Emit(std::vector<Item>& items, std::vector<DrawBatch>& batches,
                           DrawList& out) {
  for (const Item& item : items) {
    const bool same = !batches.empty() && batches.back().mesh.get() == item.mesh->get() &&
                      batches.back().material.get() == item.material->get() &&
                      batches.back().subMesh == item.subMesh;
    if (!same) {
      DrawBatch batch;
      batch.mesh = *item.mesh;
      batch.material = *item.material;
      batch.subMesh = item.subMesh;
      batch.first = std::uint32_t(out.instances.size());
      batches.push_back(std::move(batch));
    }
    ++batches.back().count;
    out.instances.push_back(instances_[item.instance]);
    out.stats.triangles += item.mesh->get()->TriangleCount(item.subMesh);
  }
}

}  // namespace engine::render
