// NavGrid: a walkability grid over a rectangle of the ground (x, z) with A* path finding
// (8 neighbours, no cutting past blocked corners) and path smoothing by line of sight, so paths
// bend only at the corners of obstacles. Obstacles are boxes on the ground, grown by the
// walker's radius. Depends on engine/math only.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class NavGrid {
 public:
  // An area from (minX, minZ) to (maxX, maxZ) in cells of cellSize metres.
  NavGrid(Vec2 min, Vec2 max, float cellSize);

  // Blocks every cell whose centre lies in the rectangle [min, max] (x, z).
  void Block(Vec2 min, Vec2 max);
  void Clear();

  bool IsWalkable(Vec2 point) const;
  // The centre of the walkable cell nearest to point (point itself when it is walkable), or
  // nothing when no cell is walkable.
  std::optional<Vec2> NearestWalkable(Vec2 point) const;
  // True when the straight segment crosses no blocked cell.
  bool HasLineOfSight(Vec2 from, Vec2 to) const;
  // The corners from `from` to `to` (both ends included, `to` moved to the nearest walkable
  // point when blocked); nothing when no path exists.
  std::optional<std::vector<Vec2>> FindPath(Vec2 from, Vec2 to) const;

  int width() const { return nx_; }
  int depth() const { return nz_; }
  float cellSize() const { return cell_; }

 private:
  int Index(int x, int z) const { return z * nx_ + x; }
  bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < nx_ && z < nz_; }
  bool Open(int x, int z) const { return Inside(x, z) && !blocked_[size_t(Index(x, z))]; }
  int CellX(float x) const;
  int CellZ(float z) const;
  Vec2 Centre(int x, int z) const;
  Vec2 Clamp(Vec2 p) const;

  Vec2 min_;                   // corner of cell (0, 0)
  float cell_;                 // edge of a cell, metres
  int nx_ = 0;                 // cells along x
  int nz_ = 0;                 // cells along z
  std::vector<bool> blocked_;  // by Index
};

}  // namespace engine
