/*
 * Turns the scene's blockers into a NavGrid on demand and answers path and walkability queries
 * from it. Each query first calls Refresh, which gathers the blocking boxes again and rebuilds the
 * grid if they differ from those it was built from. Setters drop the grid instead of rebuilding
 * it, so several settings in a row cost one rebuild at the next query. Ground points pass to the
 * grid as Vec2, whose y holds the world z.
 */
#include "engine/nav/NavField.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Colliders lower than this above the ground are walked over (the ground itself, kerbs).
constexpr float kStepHeight = 0.05f;
// Colliders starting higher than this are walked under.
constexpr float kHeadroom = 1.8f;

// Compares exactly and in order, so the same boxes listed in another order count as a change and
// cost a rebuild.
bool SameBoxes(const std::vector<Bounds>& a, const std::vector<Bounds>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].center != b[i].center || a[i].extents != b[i].extents) return false;
  return true;
}

}  // namespace

NavField& NavField::Of(Scene& scene) {
  if (NavField* f = scene.Get<NavField>()) return *f;
  return scene.Emplace<NavField>(scene);
}

void NavField::SetArea(Vec2 min, Vec2 max) {
  // Written as negated comparisons so that NaN is rejected too.
  if (!(max.x > min.x) || !(max.y > min.y)) throw ArgumentOutOfRangeException("max");
  areaMin_ = min;
  areaMax_ = max;
  // Refresh compares just the boxes, so a changed area, cell size or radius needs this reset to
  // take effect.
  grid_.reset();
}

void NavField::SetCellSize(float metres) {
  if (!(metres > 0.0f)) throw ArgumentOutOfRangeException("metres");
  cellSize_ = metres;
  grid_.reset();
}

void NavField::SetAgentRadius(float metres) {
  agentRadius_ = std::max(0.0f, metres);
  grid_.reset();
}

void NavField::SetUseStaticColliders(bool value) {
  useColliders_ = value;
  grid_.reset();
}

void NavField::AddObstacle(const Bounds& box) {
  // Boxes added by hand skip the height tests in CollectBlockers and block at any height.
  obstacles_.push_back(box);
  grid_.reset();
}

void NavField::ClearObstacles() {
  obstacles_.clear();
  grid_.reset();
}

std::vector<Bounds> NavField::CollectBlockers() const {
  std::vector<Bounds> boxes = obstacles_;
  // Only colliders in the physics world take part in the scene (see PhysicsWorld), so its list
  // is the whole answer and planning a path never walks the scene's objects.
  const PhysicsWorld* world = scene_.Get<PhysicsWorld>();
  if (!useColliders_ || !world) return boxes;
  for (const Collider* c : world->colliders()) {
    if (c->IsDestroyRequested() || c->isTrigger() || c->attachedRigidbody()) continue;
    const Bounds b = c->bounds();
    // A crate from y = 0 to 1 blocks; a beam from 2 to 3 does not.
    if (b.max().y <= kStepHeight || b.min().y >= kHeadroom) continue;
    boxes.push_back(b);
  }
  return boxes;
}

void NavField::Refresh() {
  std::vector<Bounds> boxes = CollectBlockers();
  if (grid_ && SameBoxes(boxes, builtFrom_)) return;
  grid_.emplace(areaMin_, areaMax_, cellSize_);
  for (const Bounds& b : boxes) {
    const Vec3 lo = b.min(), hi = b.max();
    // Growing the boxes lets the path search treat the agent as a point: with radius 0.35, a box
    // from x = 1 to 2 blocks cell centres from 0.65 to 2.35.
    grid_->Block({lo.x - agentRadius_, lo.z - agentRadius_},
                 {hi.x + agentRadius_, hi.z + agentRadius_});
  }
  builtFrom_ = std::move(boxes);
}

// The reference points into grid_, so it must not be kept across a setter call, which destroys the
// grid.
const NavGrid& NavField::grid() {
  Refresh();
  return *grid_;
}

std::optional<std::vector<Vec3>> NavField::FindPath(const Vec3& from, const Vec3& to) {
  Refresh();
  auto corners = grid_->FindPath({from.x, from.z}, {to.x, to.z});
  if (!corners) return std::nullopt;
  std::vector<Vec3> path;
  path.reserve(corners->size());
  for (const Vec2& c : *corners)
    path.push_back({c.x, 0.0f, c.y});
  return path;
}

bool NavField::IsWalkable(const Vec3& point) {
  Refresh();
  return grid_->IsWalkable({point.x, point.z});
}

}  // namespace engine
