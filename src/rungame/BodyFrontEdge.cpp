#include "rungame/BodyFrontEdge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/SameBits.h"
#include "engine/render/MeshRenderer.h"

namespace RunGame {

namespace {

// A part's world box along Z (its centre and half size), as Bounds::Transformed gives it.
void PartZ(const engine::Vec4& row, const engine::Bounds& local, float& center, float& extent) {
  const engine::Vec3& c = local.center;
  const engine::Vec3& e = local.extents;
  center = (row[0] * c.x + row[1] * c.y) + (row[2] * c.z + row[3] * 1.0f);
  extent = 0.0f;
  for (int col = 0; col < 3; ++col)
    extent += std::abs(row[col]) * e[col];
}

}  // namespace

void BodyFrontEdge::WorkOutRow(Node& n) {
  const engine::Vec4& p = nodes_[static_cast<size_t>(n.parent)].row;
  const engine::Transform& t = *n.transform;
  // The local matrix as the transform builds it: the rotation's columns scaled, then the offset.
  if (!engine::math::SameBits(n.rotation, t.localRotation()) ||
      !engine::math::SameBits(n.scale, t.localScale())) {
    n.rotation = t.localRotation();
    n.scale = t.localScale();
    const glm::mat3 r = glm::mat3_cast(n.rotation);
    for (int c = 0; c < 3; ++c)
      n.local[c] = r[c] * n.scale[c];
  }
  const engine::Vec3& o = t.localPosition();
  // Row 2 of parent * local, summed in the order the matrix product sums it.
  for (int c = 0; c < 3; ++c)
    n.row[c] = p[0] * n.local[c][0] + p[1] * n.local[c][1] + p[2] * n.local[c][2] + p[3] * 0.0f;
  n.row[3] = p[0] * o[0] + p[1] * o[1] + p[2] * o[2] + p[3] * 1.0f;
}

bool BodyFrontEdge::WayHolds(const engine::MeshRenderer& renderer, int node,
                             const engine::Transform& model) const {
  // Only live transforms are followed: a kept node is compared, never read, until it matched.
  const engine::Transform* t = &renderer.transform();
  if (node < 0) return !t->IsChildOf(model);
  for (; node > 0; node = nodes_[static_cast<size_t>(node)].parent) {
    if (nodes_[static_cast<size_t>(node)].transform != t) return false;
    t = t->parent();
  }
  return t == &model;
}

void BodyFrontEdge::FindWays(const engine::Transform& model,
                             const std::vector<engine::Ref<engine::MeshRenderer>>& parts) {
  nodes_.assign(1, Node{});
  nodes_[0].transform = &model;
  parts_.assign(parts.size(), Part{});
  std::vector<const engine::Transform*> way;
  for (size_t i = 0; i < parts.size(); ++i) {
    const engine::MeshRenderer* renderer = parts[i].Get();
    parts_[i].renderer = renderer;
    if (!renderer || !renderer->transform().IsChildOf(model)) continue;
    way.clear();
    for (const engine::Transform* t = &renderer->transform(); t != &model; t = t->parent())
      way.push_back(t);
    int parent = 0;
    for (auto it = way.rbegin(); it != way.rend(); ++it) {
      int found = -1;
      for (size_t n = 1; n < nodes_.size() && found < 0; ++n)
        if (nodes_[n].transform == *it) found = static_cast<int>(n);
      if (found < 0) {
        Node added;
        added.transform = *it;
        added.parent = parent;
        nodes_.push_back(added);
        found = static_cast<int>(nodes_.size() - 1);
      }
      parent = found;
    }
    parts_[i].node = parent;
  }
}

void BodyFrontEdge::MarkNeeded() {
  for (Node& n : nodes_)
    n.needed = false;
  for (const Part& p : parts_)
    if (p.shown)
      for (int n = p.node; n > 0 && !nodes_[static_cast<size_t>(n)].needed;
           n = nodes_[static_cast<size_t>(n)].parent)
        nodes_[static_cast<size_t>(n)].needed = true;
}

std::optional<float> BodyFrontEdge::MostForwardZ(
    const engine::Transform& model, const std::vector<engine::Ref<engine::MeshRenderer>>& parts) {
  // The ways hold while no transform changed parents and the same parts live; which parts are
  // shown is read on the way.
  const size_t count = parts.size();
  bool waysHold = !nodes_.empty() && nodes_[0].transform == &model && parts_.size() == count &&
                  hierarchy_ == engine::Transform::HierarchyVersion();
  bool shownChanged = false;
  for (size_t i = 0; i < count && waysHold; ++i) {
    Part& part = parts_[i];
    const engine::MeshRenderer* renderer = parts[i].Get();
    if (renderer != part.renderer) {
      waysHold = false;
      break;
    }
    const bool shown = renderer && renderer->isActiveAndEnabled();
    shownChanged = shownChanged || shown != part.shown;
    part.shown = shown;
  }
  if (!waysHold) {
    bool held = !nodes_.empty() && nodes_[0].transform == &model && parts_.size() == count;
    for (size_t i = 0; i < count && held; ++i) {
      const engine::MeshRenderer* renderer = parts[i].Get();
      held = renderer == parts_[i].renderer &&
             (!renderer || WayHolds(*renderer, parts_[i].node, model));
    }
    if (!held) FindWays(model, parts);
    hierarchy_ = engine::Transform::HierarchyVersion();
    for (Part& part : parts_)
      part.shown = part.renderer && part.renderer->isActiveAndEnabled();
    shownChanged = true;
  }
  if (shownChanged) MarkNeeded();

  const engine::Mat4& top = model.localToWorldMatrix();
  nodes_[0].row = engine::Vec4(top[0][2], top[1][2], top[2][2], top[3][2]);
  for (size_t n = 1; n < nodes_.size(); ++n)
    if (nodes_[n].needed) WorkOutRow(nodes_[n]);

  // Merged part by part as Bounds::Encapsulate merges, on the Z axis alone.
  bool any = false;
  float center = 0.0f, extent = 0.0f;
  for (const Part& p : parts_) {
    if (!p.shown) continue;
    float c = 0.0f, e = 0.0f;
    if (p.node < 0) {
      const engine::Bounds b = p.renderer->bounds();
      c = b.center.z;
      e = b.extents.z;
    } else if (p.renderer->sharedMesh()) {
      PartZ(nodes_[static_cast<size_t>(p.node)].row, p.renderer->localBounds(), c, e);
    } else {
      c = nodes_[static_cast<size_t>(p.node)].row[3];  // a part without a mesh is its position
    }
    if (!any) {
      center = c;
      extent = e;
      any = true;
      continue;
    }
    const float lo = glm::min(center - extent, c - e);
    const float hi = glm::max(center + extent, c + e);
    center = (lo + hi) * 0.5f;
    extent = (hi - lo) * 0.5f;
  }
  if (!any) return std::nullopt;
  return center + extent;
}

}  // namespace RunGame
