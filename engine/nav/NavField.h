// NavField: the walkable ground of a scene for NavAgents: a rectangle of the y = 0 plane with a
// NavGrid over it. Obstacles are the scene's static blockers (solid colliders without a
// rigidbody that stand on the ground, as the scene's PhysicsWorld lists them) and any boxes added
// by hand, grown by the agents' radius. The grid is rebuilt when the blockers change. Installed
// on demand as a scene service.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class Scene;

class NavField {
 public:
  explicit NavField(Scene& scene) : scene_(scene) {}

  // The scene's field, installed on first use.
  static NavField& Of(Scene& scene);

  // The walkable rectangle (x, z); the default covers -30 .. 30 on both axes.
  void SetArea(Vec2 min, Vec2 max);
  float cellSize() const { return cellSize_; }
  void SetCellSize(float metres);
  // How far agents keep their centre from obstacles.
  float agentRadius() const { return agentRadius_; }
  void SetAgentRadius(float metres);
  // Blockers from the scene's static colliders (on by default).
  void SetUseStaticColliders(bool value);
  // A box that blocks walking, besides the colliders.
  void AddObstacle(const Bounds& box);
  void ClearObstacles();

  // The corners of a path on the ground (y = 0) from `from` to the walkable point nearest `to`;
  // nothing when no path exists.
  std::optional<std::vector<Vec3>> FindPath(const Vec3& from, const Vec3& to);
  bool IsWalkable(const Vec3& point);
  // The grid as of the latest blockers.
  const NavGrid& grid();

 private:
  std::vector<Bounds> CollectBlockers() const;
  void Refresh();

  Scene& scene_;                   // owner
  Vec2 areaMin_{-30.0f, -30.0f};   // walkable rectangle: lowest x and z
  Vec2 areaMax_{30.0f, 30.0f};     // walkable rectangle: highest x and z
  float cellSize_ = 0.25f;         // grid resolution, metres
  float agentRadius_ = 0.35f;      // clearance from obstacles
  bool useColliders_ = true;       // take the scene's static blockers
  std::vector<Bounds> obstacles_;  // added by hand
  std::vector<Bounds> builtFrom_;  // the blockers the grid was built from
  std::optional<NavGrid> grid_;    // empty until first use or after a setting changed
};

}  // namespace engine
