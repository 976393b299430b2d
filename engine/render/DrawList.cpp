#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"

namespace engine::render {

namespace {

// The six planes of the view frustum (ax + by + cz + d >= 0 inside), from a view-projection matrix.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
  // glm indexes a matrix by column first, so these gather its rows. A point's clip x is r0 dot p
  // and its w is r3 dot p, so r3 + r0 >= 0 states x >= -w; the other planes follow alike, with z
  // bounded by -w and w.
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
      r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

}  // namespace

// The frustum's planes four at a time: the x, y, z and w of each plane and the size of its
// normal's parts, the six planes padded to eight with planes everything is inside of. Each box
// is tested against every plane at once, in the order of operations of a plane-by-plane test, so
// the results are the same bits.
struct DrawListBuilder::Frustum {
  using Lanes = float __attribute__((vector_size(16)));
  using Mask = int __attribute__((vector_size(16)));
  std::array<Lanes, 2> x{}, y{}, z{}, w{}, ax{}, ay{}, az{};

  explicit Frustum(const std::array<Vec4, 6>& planes) {
    for (std::size_t i = 0; i < 8; ++i) {
      const Vec4 p = i < planes.size() ? planes[i] : Vec4(0, 0, 0, 1);
      const std::size_t k = i / 4, lane = i % 4;
      x[k][lane] = p.x;
      y[k][lane] = p.y;
      z[k][lane] = p.z;
      w[k][lane] = p.w;
      ax[k][lane] = std::abs(p.x);
      ay[k][lane] = std::abs(p.y);
      az[k][lane] = std::abs(p.z);
    }
  }
  // The box reaches the inner side of every plane (sign +1), or lies wholly on it (sign -1).
  bool Test(const Bounds& b, float sign) const {
    const Vec3& c = b.center;
    const Vec3& e = b.extents;
    Mask outside{};
    for (std::size_t k = 0; k < 2; ++k) {
      const Lanes reach = ax[k] * e.x + ay[k] * e.y + az[k] * e.z;
      outside |= x[k] * c.x + y[k] * c.y + z[k] * c.z + w[k] + sign * reach < 0.0f;
    }
    return (outside[0] | outside[1] | outside[2] | outside[3]) == 0;
  }
};

namespace {

// The box lies wholly on the inner side of every plane.
bool Inside(const DrawListBuilder::Frustum& frustum, const Bounds& b) {
  return frustum.Test(b, -1.0f);
}

bool Visible(const DrawListBuilder::Frustum& frustum, const Bounds& b) {
  return frustum.Test(b, 1.0f);
}

// The blob shadow under a box, if it is near enough the ground to cast one.
std::optional<StillDisc> ShadowOf(const Bounds& b, const RenderSettings& settings) {
  const float lift = b.min().y - settings.shadowPlaneY;
  if (lift <= -b.size().y) return std::nullopt;
  const float radius = std::max(b.extents.x, b.extents.z) * settings.shadowRadiusScale;
  const float fade = glm::clamp(1.0f - std::max(lift, 0.0f) / 4.0f, 0.0f, 1.0f);
  const Vec3 centre(b.center.x, settings.shadowPlaneY + 0.01f, b.center.z);
  const Mat4 disc =
      glm::scale(glm::translate(Mat4(1.0f), centre), Vec3(radius * 2.0f, 1.0f, radius * 2.0f));
  return StillDisc{disc, Vec4(0, 0, 0, settings.shadowStrength * fade)};
}

}  // namespace

// The camera matrices, position and clear colour keep their old values, so hasCamera must be
// checked before they are used.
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
  const Frustum planes(FrustumPlanes(out.projection * out.view));

  const auto& renderers = registry.meshRenderers();
  // One pass notes every renderer and draws by the groups as they were; should a group fall
  // apart in it (a member changed or is gone), the pass is drawn again without that group. While
  // no renderer has left the registry, every member of a group is still there, so the members
  // of a cell out of view need not be counted one by one.
  const bool counted = registry.meshRendererDepartures() != departures_;
  departures_ = registry.meshRendererDepartures();
  still_.Grow(counted);
  Gather(renderers, settings, level.shadows, planes, out, true, counted);
  if (still_.Check(counted)) {
    opaqueItems_.clear();
    transparentItems_.clear();
    instances_.clear();
    out.shadows.clear();
    out.stats.culled = 0;
    Gather(renderers, settings, level.shadows, planes, out, false, counted);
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
  // materials and meshes in the order they were made, so the order repeats from run to run. The
  // key holds the low bits of each: should two ever meet there, they only draw apart.
  std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
    return a.key != b.key ? a.key < b.key : a.instance < b.instance;
  });
  // Transparent: far to near, so blending composes; neighbours that match still share a draw.
  std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  Emit(opaqueItems_, out.opaque, out);
  Emit(transparentItems_, out.transparent, out);
  still_.Settle([&settings](const Bounds& b) { return ShadowOf(b, settings); },
                Vec3(settings.shadowPlaneY, settings.shadowRadiusScale, settings.shadowStrength));

  DrawStats& st = out.stats;
  st.drawCalls += int(out.opaque.size() + out.transparent.size()) + (out.drawSky ? 1 : 0) +
                  (out.shadows.empty() ? 0 : 1) + (out.particles.empty() ? 0 : 1);
  st.instances += int(out.instances.size() + out.shadows.size() + out.particles.size());
  st.triangles += (out.drawSky ? 1 : 0) + 2 * (out.shadows.size() + out.particles.size());
}

void DrawListBuilder::Gather(const std::vector<MeshRenderer*>& renderers,
                             const RenderSettings& settings, bool shadows, const Frustum& planes,
                             DrawList& out, bool note, bool counted) {
  const Mat4 identity(1.0f);
  const Vec3 discSettings(settings.shadowPlaneY, settings.shadowRadiusScale,
                          settings.shadowStrength);
  // Cells are tested only where their block is in view.
  std::vector<StillBlock>& blocks = still_.blocks();
  for (StillBlock& block : blocks)
    block.visible = Visible(planes, block.bounds);
  for (StillGeometry::Group& cell : still_.cells()) {
    if (!cell.live) continue;
    if (note) cell.seen = 0;
    cell.visible = blocks[cell.block].visible && Visible(planes, cell.bounds);
    if (note && !counted && !cell.visible) still_.NoteOutOfView(cell);
    // Wholly in view, its members are not tested and their shadows come from its list (while
    // that list was made with these settings; the members may be gone until noted, so it is
    // made again only when they settle).
    cell.discsCurrent = cell.visible && cell.discSettings == discSettings;
    cell.inside = cell.discsCurrent && Inside(planes, cell.bounds);
    if (!cell.visible) out.stats.culled += int(cell.members.size());
    if (!cell.inside || !shadows) continue;
    for (const StillDisc& d : cell.discs)
      out.shadows.push_back({d.model, d.color});
  }
  for (StillGeometry::Group& g : still_.merged()) {
    if (!g.live) continue;
    if (note) g.seen = 0;
    g.visible = Visible(planes, g.bounds);
    if (g.visible)
      Add(g.mesh, 0, g.material, identity, -(out.view * Vec4(g.bounds.center, 1.0f)).z);
  }

  for (const MeshRenderer* r : renderers) {
    StillGeometry::Group* cell = still_.CellOf(*r);
    if (cell && !cell->visible && !counted) continue;  // noted through its cell, culled with it
    StillGeometry::Group* mergedGroup = still_.MergedOf(*r);
    if (note) still_.Note(*r, cell, mergedGroup);
    const std::shared_ptr<Mesh>& mesh = r->sharedMesh();
    if (!mesh || mesh->vertexCount() == 0) continue;
    const bool merged = mergedGroup != nullptr;
    if (note && (!cell || !merged)) still_.Offer(*r);  // once a build
    if (cell && !cell->visible) continue;              // culled with its cell
    if (merged && (!shadows || !r->castShadows() || (cell && cell->inside))) continue;
    // A still renderer's bounds were kept when it joined its cell.
    const Bounds b = cell ? r->stillBounds() : r->bounds();
    if (!(cell && cell->inside) && !Visible(planes, b)) {
      if (!merged) ++out.stats.culled;
      continue;
    }
    if (!merged) {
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
        Add(mesh, s, *material, model, depth);
      }
    }
    // A member of a cell wholly in view had its shadow from the cell's list; another member's
    // is found there too, made from the same bounds and settings.
    if (!shadows || !r->castShadows() || (cell && cell->inside)) continue;
    if (cell && cell->discsCurrent) {
      if (const StillDisc* disc = StillGeometry::DiscOf(*r, *cell))
        out.shadows.push_back({disc->model, disc->color});
    } else if (auto disc = ShadowOf(b, settings)) {
      out.shadows.push_back({disc->model, disc->color});
    }
  }
}

void DrawListBuilder::Add(const std::shared_ptr<Mesh>& mesh, int subMesh,
                          const std::shared_ptr<Material>& material, const Mat4& model,
                          float depth) {
  const Material& mat = *material;
  const Vec4 color = mat.finalColor();
  if (color.a <= 0.0f) return;  // faded out completely
  const auto index = std::uint32_t(instances_.size());
  instances_.push_back({model, color});
  const std::uint64_t key =
      std::uint64_t(mat.shader()) << 62 | (mat.creationOrder() & 0x3fffff) << 40 |
      (mesh->creationOrder() & 0xffffffff) << 8 | std::uint64_t(subMesh & 0xff);
  (mat.isTransparent() ? transparentItems_ : opaqueItems_)
      .push_back({key, index, depth, subMesh, &mesh, &material});
}

void DrawListBuilder::Emit(std::vector<Item>& items, std::vector<DrawBatch>& batches,
                           DrawList& out) {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int subMesh = -1;
  for (const Item& item : items) {
    if (item.mesh->get() != mesh || item.material->get() != material || item.subMesh != subMesh) {
      if (!batches.empty())
        out.stats.triangles += batches.back().count * mesh->TriangleCount(subMesh);
      mesh = item.mesh->get();
      material = item.material->get();
      subMesh = item.subMesh;
      DrawBatch batch;
      batch.mesh = *item.mesh;
      batch.material = *item.material;
      batch.subMesh = item.subMesh;
      batch.first = std::uint32_t(out.instances.size());
      batches.push_back(std::move(batch));
    }
    ++batches.back().count;
    out.instances.push_back(instances_[item.instance]);
  }
  if (mesh) out.stats.triangles += batches.back().count * mesh->TriangleCount(subMesh);
}

}  // namespace engine::render
