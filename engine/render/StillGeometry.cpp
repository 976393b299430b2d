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
  if (restless.contains(t.kind)) return false;
  if (t.material->isTransparent() || t.material->shader() == ShaderKind::Dissolve) return false;
  // The colour moves into the vertices, which must have been white.
  if (!t.mesh->colors().empty()) return false;
  return std::all_of(t.mesh->colors32().begin(), t.mesh->colors32().end(),
                     [](const Color32& c) { return c == Color32{}; });
}

}  // namespace

void StillGeometry::Changed(const MeshRenderer& r, unsigned version, Group* cell, Group* merged) {
  StillTrack& t = r.track_;
  t.transformVersion = version;
  t.mesh = r.sharedMesh().get();
  t.meshRevision = t.mesh ? t.mesh->revision() : 0;
  t.material = r.sharedMaterials().empty() ? nullptr : r.sharedMaterials()[0].get();
  t.castShadows = r.castShadows();
  t.stillBuilds = 0;
  if (cell) Break(*cell, false, t);
  if (merged) Break(*merged, true, t);
}

void StillGeometry::LookChanged(Group& merged, const StillTrack& t) {
  Break(merged, true, t);
}

void StillGeometry::Break(Group& g, bool merged, const StillTrack& t) {
  if (!g.broken) (merged ? brokenMerged_ : brokenCells_).push_back(&g);
  g.broken = true;
  if (merged) restless_.insert(t.kind);
}

bool StillGeometry::Check(bool counted) {
  bool fell = false;
  if (counted) {
    const bool cells = Check(cells_, cellKeys_);
    const bool merged = Check(merged_, mergedKeys_);
    fell = cells || merged;
  } else {
    // Every member is still registered: only the groups marked broken fall.
    for (Group* g : brokenCells_)
      if (g->live && g->broken) Fall(*g, cellKeys_), fell = true;
    for (Group* g : brokenMerged_)
      if (g->live && g->broken) Fall(*g, mergedKeys_), fell = true;
  }
  brokenCells_.clear();
  brokenMerged_.clear();
  return fell;
}

bool StillGeometry::Check(std::deque<Group>& groups, std::map<Key, Group*>& keys) {
  bool fell = false;
  for (Group& g : groups) {
    if (!g.live) continue;
    if (g.broken || g.seen != int(g.members.size())) {
      Fall(g, keys);
      fell = true;
    }
  }
  return fell;
}

void StillGeometry::Fall(Group& g, std::map<Key, Group*>& keys) {
  // Its members may be gone: only the generation tells them they left.
  g.live = false;
  g.broken = false;
  ++g.generation;
  g.mesh.reset();
  g.material.reset();
  g.members.clear();
  g.discs.clear();
  g.discSettings = Vec3(-1.0f);
  g.watches.clear();
  std::erase_if(keys, [&g](const auto& entry) { return entry.second == &g; });
}

void StillGeometry::Offer(const MeshRenderer& r) {
  StillTrack& t = r.track_;
  if (t.stillBuilds < kSettleBuilds || !t.mesh || t.mesh->vertexCount() == 0) return;
  if (CellOf(r)) {
    // In a cell already: only a merged group is left to join.
    if (!t.canMerge || MergedOf(r)) return;
    if (restless_.contains(t.kind)) {
      t.canMerge = false;
      return;
    }
  }
  settled_.push_back(&r);
}

StillGeometry::Group& StillGeometry::Join(std::deque<Group>& groups, std::map<Key, Group*>& keys,
                                          const Key& key,
                                          const std::vector<const MeshRenderer*>& joining) {
  Group*& slot = keys[key];
  if (!slot) {
    auto dead = std::find_if(groups.begin(), groups.end(), [](const Group& g) { return !g.live; });
    slot = dead != groups.end() ? &*dead : &groups.emplace_back();
  }
  Group& g = *slot;
  g.members.insert(g.members.end(), joining.begin(), joining.end());
  g.bounds = g.members.front()->track_.bounds;
  for (const MeshRenderer* r : g.members)
    g.bounds.Encapsulate(r->track_.bounds);
  g.live = true;
  g.discs.clear();
  g.discSettings = Vec3(-1.0f);
  return g;
}

void StillGeometry::Settle(const ShadowMaker& shadowOf, const Vec3& shadowSettings) {
  // Every live cell's members are still registered (Check let no other cell live on). Only a
  // cell formed or grown since, or other settings, make their lists again.
  if (discsStale_ || shadowSettings != discSettings_) {
    for (Group& cell : cells_) {
      if (!cell.live || cell.discSettings == shadowSettings) continue;
      cell.discs.clear();
      for (const MeshRenderer* r : cell.members) {
        r->track_.disc = -1;
        if (!r->castShadows()) continue;
        if (auto disc = shadowOf(r->track_.bounds)) {
          r->track_.disc = int(cell.discs.size());
          cell.discs.push_back(*disc);
        }
      }
      cell.discSettings = shadowSettings;
    }
    discsStale_ = false;
    discSettings_ = shadowSettings;
  }
  if (settled_.empty()) return;
  std::vector<std::pair<Key, const MeshRenderer*>> cells, merges;
  for (const MeshRenderer* r : settled_) {
    StillTrack& t = r->track_;
    if (!CellOf(*r)) {
      t.bounds = r->bounds();
      t.kind = {t.mesh->creationOrder(), t.material ? t.material->creationOrder() : 0};
      t.canMerge = Mergeable(t, restless_);
      const Vec3& c = t.bounds.center;
      cells.push_back(
          {{int(std::floor(c.x / kCellSize)), int(std::floor(c.z / kCellSize)), -1}, r});
    }
    const Vec3& c = t.bounds.center;
    if (t.canMerge && !MergedOf(*r))
      // Squares centred on the origin, where a field is laid out, so it is not cut in four.
      merges.push_back({{int(std::floor(c.x / kMergeSize + 0.5f)),
                         int(std::floor(c.z / kMergeSize + 0.5f)), int(t.material->shader())},
                        r});
  }
  settled_.clear();
  // Each run of one key joins its group at once.
  auto joinAll = [](std::vector<std::pair<Key, const MeshRenderer*>>& keyed, auto&& join) {
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const MeshRenderer*> run;
    for (std::size_t first = 0; first < keyed.size();) {
      std::size_t last = first;
      run.clear();
      while (last < keyed.size() && keyed[last].first == keyed[first].first)
        run.push_back(keyed[last++].second);
      join(keyed[first].first, run);
      first = last;
    }
  };
  discsStale_ = discsStale_ || !cells.empty();
  blocksStale_ = blocksStale_ || !cells.empty();
  joinAll(cells, [this](const Key& key, const std::vector<const MeshRenderer*>& run) {
    Group& g = Join(cells_, cellKeys_, key, run);
    g.watches.clear();
    for (const MeshRenderer* r : g.members) {
      const StillTrack& t = r->track_;
      r->track_.cell = {&g, g.generation};
      g.watches.push_back({r, &r->transform(), t.mesh, t.meshRevision, t.transformVersion});
    }
  });
  joinAll(merges, [this](const Key& key, const std::vector<const MeshRenderer*>& run) {
    Group* existing = MergedAt(key);
    const std::size_t kept = existing && existing->mesh ? existing->members.size() : 0;
    Group& g = Join(merged_, mergedKeys_, key, run);
    if (!g.material) g.material = Material::Create(Vec4(1.0f), ShaderKind(std::get<2>(key)));
    for (const MeshRenderer* r : g.members)
      r->track_.merged = {&g, g.generation};
    // A group that grows does so at the next build, once this build's list has let go of its
    // mesh, so the mesh grows in place instead of being copied.
    if (kept > 0)
      growing_.push_back({&g, kept, g.generation});
    else
      MergeMeshes(g, 0);
  });
}

std::vector<StillBlock>& StillGeometry::blocks() {
  if (!blocksStale_) return blocks_;
  // A cell that fell since keeps its box in its block: a box too large only tests its cells.
  blocks_.clear();
  std::map<std::pair<int, int>, std::size_t> at;
  for (const auto& [key, cell] : cellKeys_) {
    const auto [x, z, shader] = key;
    const std::pair<int, int> square{int(std::floor(float(x) / float(kBlockCells))),
                                     int(std::floor(float(z) / float(kBlockCells)))};
    auto [found, made] = at.emplace(square, blocks_.size());
    if (made)
      blocks_.push_back({cell->bounds});
    else
      blocks_[found->second].bounds.Encapsulate(cell->bounds);
    cell->block = found->second;
  }
  blocksStale_ = false;
  return blocks_;
}

StillGeometry::Group* StillGeometry::MergedAt(const Key& key) {
  auto found = mergedKeys_.find(key);
  return found == mergedKeys_.end() ? nullptr : found->second;
}

void StillGeometry::Grow(bool counted) {
  for (const Growing& grow : growing_) {
    Group& g = *grow.group;
    if (!g.live || g.generation != grow.generation) continue;
    if (counted) {
      // A part that joined may have left since: the group is made again from those that stay.
      if (!g.broken) brokenMerged_.push_back(&g);
      g.broken = true;
      continue;
    }
    MergeMeshes(g, grow.kept);
  }
  growing_.clear();
}

void StillGeometry::MergeMeshes(Group& g, std::size_t kept) {
  // Positions and normals as the vertex shader makes them from a member's model matrix
  // (normals M S^-2 n, left for the fragment stage to normalise), colours as the instance colour
  // would be: merging moves no pixel. The first kept members are in the group's mesh already:
  // their part is copied, not made again. The merged mesh frees its arrays once uploaded, so a
  // group whose arrays are gone is made again from all its members, in place: the same
  // vertices in the same order as appending gives (the members' meshes, matrices and colours
  // have not changed, or the group would have fallen apart).
  const bool remake = kept > 0 && g.mesh->freed();
  if (remake) kept = 0;
  std::size_t count = 0, indexCount = 0;
  for (std::size_t k = kept; k < g.members.size(); ++k) {
    count += g.members[k]->sharedMesh()->vertices().size();
    indexCount += g.members[k]->sharedMesh()->GetTriangles(0).size();
  }
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uv;
  std::vector<Vec4> colors;
  std::vector<std::uint32_t> indices;
  vertices.reserve(count);
  normals.reserve(count);
  uv.reserve(count);
  colors.reserve(count);
  indices.reserve(indexCount);
  for (std::size_t k = kept; k < g.members.size(); ++k) {
    const MeshRenderer* r = g.members[k];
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
  if (kept > 0) {
    // Whoever still holds the mesh (a list not yet cleared) keeps it as it was.
    if (g.mesh.use_count() > 1) g.mesh = std::make_shared<Mesh>(*g.mesh);
    g.mesh->AppendVertices(vertices, normals, uv, colors, indices);
    return;
  }
  // Made again in place unless another holds it, so it keeps its place in the draw order.
  auto mesh = remake && g.mesh.use_count() == 1 ? g.mesh : std::make_shared<Mesh>("still scenery");
  mesh->SetFreedOnUpload(true);
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uv));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(indices));
  g.mesh = std::move(mesh);
}

}  // namespace engine::render
