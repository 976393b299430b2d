#include "engine/render/StillGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {

namespace {

// Whether a settled renderer's mesh and material can be merged with others'.
bool Mergeable(const StillTrack& t,
               const std::set<std::pair<std::uint64_t, std::uint64_t>>& restless) {
  if (t.mesh->subMeshCount() != 1 || !t.material) return false;
  if (restless.contains({t.mesh->creationOrder(), t.material->creationOrder()})) return false;
  if (t.material->isTransparent() || t.material->shader() == ShaderKind::Dissolve) return false;
  // The colour moves into the vertices, which must have been white.
  if (!t.mesh->colors().empty()) return false;
  return std::all_of(t.mesh->colors32().begin(), t.mesh->colors32().end(),
                     [](const Color32& c) { return c == Color32{}; });
}

}  // namespace

void StillGeometry::Note(const MeshRenderer& r) {
  StillTrack& t = r.track_;
  const Mesh* mesh = r.sharedMesh().get();
  const std::uint64_t revision = mesh ? mesh->revision() : 0;
  const auto& materials = r.sharedMaterials();
  const Material* material = materials.empty() ? nullptr : materials[0].get();
  const unsigned version = r.transform().version();
  Group* g = GroupOf(r);
  if (version == t.transformVersion && mesh == t.mesh && revision == t.meshRevision &&
      material == t.material) {
    t.stillBuilds = std::min(t.stillBuilds + 1, kSettleBuilds);
  } else {
    t.transformVersion = version;
    t.mesh = mesh;
    t.meshRevision = revision;
    t.material = material;
    t.stillBuilds = 0;
    if (g) Break(*g, t);
  }
  if (!g) return;
  ++g->seen;
  // A merged group holds each member's colour in its vertices: a member must keep its look.
  if (g->mesh && material &&
      (material->shader() != g->material->shader() || material->finalColor() != t.look))
    Break(*g, t);
}

void StillGeometry::Break(Group& g, const StillTrack& t) {
  g.broken = true;
  if (g.mesh) restless_.insert(t.kind);
}

void StillGeometry::Check() {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    Group& g = groups_[i];
    if (!g.live) continue;
    if (g.broken || g.seen != int(g.members.size())) {
      // Its members may be gone: only the generation tells them they left.
      g.live = false;
      ++g.generation;
      g.mesh.reset();
      g.material.reset();
      g.members.clear();
      std::erase_if(cells_, [i](const auto& cell) { return cell.second == int(i); });
    }
    g.seen = 0;
    g.broken = false;
  }
}

StillGeometry::Group* StillGeometry::GroupOf(const MeshRenderer& r) {
  const StillTrack& t = r.track_;
  if (t.group < 0 || std::size_t(t.group) >= groups_.size()) return nullptr;
  Group& g = groups_[std::size_t(t.group)];
  return g.live && g.generation == t.generation ? &g : nullptr;
}

void StillGeometry::Offer(const MeshRenderer& r) {
  const StillTrack& t = r.track_;
  if (t.stillBuilds < kSettleBuilds || !t.mesh || t.mesh->vertexCount() == 0) return;
  settled_.push_back(&r);
}

void StillGeometry::Merge() {
  if (settled_.empty()) return;
  for (const MeshRenderer* r : settled_)
    r->track_.bounds = r->bounds();
  std::vector<std::pair<CellKey, const MeshRenderer*>> keyed;
  keyed.reserve(settled_.size());
  for (const MeshRenderer* r : settled_) {
    StillTrack& t = r->track_;
    t.kind = {t.mesh->creationOrder(), t.material ? t.material->creationOrder() : 0};
    const bool merge = Mergeable(t, restless_);
    const float cell = merge ? kMergeCellSize : kCullCellSize;
    keyed.push_back(
        {{int(std::floor(t.bounds.center.x / cell)), int(std::floor(t.bounds.center.z / cell)),
          merge ? int(t.material->shader()) : -1},
         r});
  }
  settled_.clear();
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t first = 0; first < keyed.size();) {
    const CellKey key = keyed[first].first;
    std::size_t last = first + 1;
    while (last < keyed.size() && keyed[last].first == key)
      ++last;
    auto cell = cells_.find(key);
    // A lone renderer draws and culls as well on its own; one joining a live group rebuilds it.
    if (cell != cells_.end() || last - first >= 2) {
      int index = cell != cells_.end() ? cell->second : -1;
      if (index < 0) {
        auto dead =
            std::find_if(groups_.begin(), groups_.end(), [](const Group& g) { return !g.live; });
        if (dead == groups_.end()) dead = groups_.insert(groups_.end(), Group{});
        index = int(dead - groups_.begin());
        cells_[key] = index;
        const int shader = std::get<2>(key);
        groups_[std::size_t(index)].material =
            shader < 0 ? nullptr : Material::Create(Vec4(1.0f), ShaderKind(shader));
      }
      Group& g = groups_[std::size_t(index)];
      for (std::size_t i = first; i < last; ++i)
        g.members.push_back(keyed[i].second);
      Rebuild(index);
    }
    first = last;
  }
}

void StillGeometry::Rebuild(int index) {
  Group& g = groups_[std::size_t(index)];
  g.bounds = g.members.front()->track_.bounds;
  for (const MeshRenderer* r : g.members) {
    r->track_.group = index;
    r->track_.generation = g.generation;
    g.bounds.Encapsulate(r->track_.bounds);
  }
  g.live = true;
  if (!g.material) return;  // culled together, drawn one by one
  // Positions and normals as the vertex shader makes them from a member's model matrix
  // (normals M S^-2 n, left for the fragment stage to normalise), colours as the instance colour
  // would be: merging moves no pixel.
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uv;
  std::vector<Vec4> colors;
  std::vector<std::uint32_t> indices;
  for (const MeshRenderer* r : g.members) {
    const Mesh& m = *r->sharedMesh();
    const Mat4& model = r->transform().localToWorldMatrix();
    const glm::mat3 linear(model);
    const Vec3 s2 = glm::max(Vec3(glm::dot(linear[0], linear[0]), glm::dot(linear[1], linear[1]),
                                  glm::dot(linear[2], linear[2])),
                             Vec3(1e-8f));
    const Vec4 look = r->sharedMaterials()[0]->finalColor();
    r->track_.look = look;
    const auto base = std::uint32_t(vertices.size());
    const std::size_t n = m.vertices().size();
    for (std::size_t i = 0; i < n; ++i) {
      vertices.push_back(Vec3(model * Vec4(m.vertices()[i], 1.0f)));
      normals.push_back(linear * ((i < m.normals().size() ? m.normals()[i] : Vec3(0, 1, 0)) / s2));
      uv.push_back(i < m.uv().size() ? m.uv()[i] : Vec2(0.0f));
      colors.push_back(look);
    }
    for (std::uint32_t i : m.GetTriangles(0))
      indices.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>("still scenery");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uv));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(indices));
  g.mesh = std::move(mesh);
}

}  // namespace engine::render
