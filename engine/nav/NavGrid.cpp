/*
 * Stores one blocked flag per cell and finds paths in two stages: A* over the cells, then a
 * smoothing pass that drops cells which can be skipped in a straight line. FindPath first moves
 * both ends to walkable points and returns at once if they see each other. HasLineOfSight serves
 * both that shortcut and the smoothing. It shares the search's rule that a diagonal step needs
 * both side cells open, so neither squeezes between blocked corners.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/core/Errors.h"

namespace engine {

NavGrid::NavGrid(Vec2 min, Vec2 max, float cellSize) : min_(min), cell_(cellSize) {
  if (!(cellSize > 0.0f)) throw ArgumentOutOfRangeException("cellSize");
  if (!(max.x > min.x) || !(max.y > min.y)) throw ArgumentOutOfRangeException("max");
  // Rounding up covers the whole area, so the grid can reach past max: 1 m in cells of 0.3 m gives
  // 4 cells, or 1.2 m.
  nx_ = std::max(1, int(std::ceil((max.x - min.x) / cellSize)));
  nz_ = std::max(1, int(std::ceil((max.y - min.y) / cellSize)));
  blocked_.assign(size_t(nx_) * size_t(nz_), false);
}

int NavGrid::CellX(float x) const {
  // floor, not a plain cast: a point just below min_ must give -1, while truncation would put it
  // in cell 0.
  return int(std::floor((x - min_.x) / cell_));
}
int NavGrid::CellZ(float z) const {
  return int(std::floor((z - min_.y) / cell_));
}

Vec2 NavGrid::Centre(int x, int z) const {
  return {min_.x + (float(x) + 0.5f) * cell_, min_.y + (float(z) + 0.5f) * cell_};
}

Vec2 NavGrid::Clamp(Vec2 p) const {
  // The small inset keeps a clamped point inside the last cell; exactly on the upper edge CellX
  // would return nx_, which is out of range.
  const float eps = cell_ * 1e-3f;
  return {std::clamp(p.x, min_.x + eps, min_.x + float(nx_) * cell_ - eps),
          std::clamp(p.y, min_.y + eps, min_.y + float(nz_) * cell_ - eps)};
}

void NavGrid::Block(Vec2 lo, Vec2 hi) {
  // Cells whose centre is inside: from the first centre >= lo to the last centre <= hi.
  const int x0 = std::max(0, int(std::ceil((lo.x - min_.x) / cell_ - 0.5f)));
  // With min_ at 0 and cells of 1 m, a box from 0.6 to 2.4 gives x0 = 1 and x1 = 1, as 1.5 is the
  // one centre inside. A box that holds no centre blocks nothing.
  const int x1 = std::min(nx_ - 1, int(std::floor((hi.x - min_.x) / cell_ - 0.5f)));
  const int z0 = std::max(0, int(std::ceil((lo.y - min_.y) / cell_ - 0.5f)));
  const int z1 = std::min(nz_ - 1, int(std::floor((hi.y - min_.y) / cell_ - 0.5f)));
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x)
      blocked_[size_t(Index(x, z))] = true;
}

void NavGrid::Clear() {
  std::fill(blocked_.begin(), blocked_.end(), false);
}

bool NavGrid::IsWalkable(Vec2 p) const {
  const Vec2 c = Clamp(p);
  if (c != p) return false;
  return Open(CellX(p.x), CellZ(p.y));
}

std::optional<Vec2> NavGrid::NearestWalkable(Vec2 point) const {
  if (IsWalkable(point)) return point;
  const Vec2 p = Clamp(point);
  const int cx = CellX(p.x), cz = CellZ(p.y);
  // Rings of growing radius; the nearest open centre of the first ring that has one (and of the
  // next, which may hold a nearer one diagonally).
  std::optional<Vec2> best;
  float bestD = std::numeric_limits<float>::max();
  const int maxR = std::max(nx_, nz_);
  for (int r = 0; r <= maxR; ++r) {
    for (int z = cz - r; z <= cz + r; ++z) {
      for (int x = cx - r; x <= cx + r; ++x) {
        // Skips the inside of the square, which earlier rings have covered.
        if (std::max(std::abs(x - cx), std::abs(z - cz)) != r || !Open(x, z)) continue;
        const Vec2 c = Centre(x, z);
        const float d = glm::dot(c - point, c - point);
        if (d < bestD) bestD = d, best = c;
      }
    }
    // Centres in ring r + 1 are at least r + 0.5 cells away, so once r cells exceed the best
    // distance no later ring can win.
    if (best && float(r) * cell_ > std::sqrt(bestD)) break;
  }
  return best;
}

bool NavGrid::HasLineOfSight(Vec2 from, Vec2 to) const {
  // Walks every cell the segment touches (a grid traversal), widened at exact corners.
  int x = CellX(from.x), z = CellZ(from.y);
  const int tx = CellX(to.x), tz = CellZ(to.y);
  if (!Open(x, z) || !Open(tx, tz)) return false;
  const Vec2 d = to - from;
  const int sx = d.x > 0 ? 1 : -1, sz = d.y > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  // The dt and tMax values are fractions of the segment: dtx is the share needed to cross one cell
  // in x, tMaxX the point where the next x border is met. An axis without movement gets infinity
  // and is never chosen.
  const float dtx = d.x != 0 ? cell_ / std::abs(d.x) : inf;
  const float dtz = d.y != 0 ? cell_ / std::abs(d.y) : inf;
  const float bx = min_.x + float(x + (sx > 0 ? 1 : 0)) * cell_;
  const float bz = min_.y + float(z + (sz > 0 ? 1 : 0)) * cell_;
  float tMaxX = d.x != 0 ? (bx - from.x) / d.x : inf;
  float tMaxZ = d.y != 0 ? (bz - from.y) / d.y : inf;
  // One step per border crossed. From (0.5, 0.5) to (2.5, 1.5) with 1 m cells there are 3 steps,
  // visiting (0,0), (1,0), (1,1) and (2,1).
  const int steps = std::abs(tx - x) + std::abs(tz - z);
  for (int i = 0; i < steps; ++i) {
    if (std::abs(tMaxX - tMaxZ) < 1e-6f) {
      // Through a corner: both side cells must be open.
      if (!Open(x + sx, z) || !Open(x, z + sz)) return false;
      // A diagonal move crosses two borders, hence the extra ++i.
      x += sx, z += sz, ++i;
      tMaxX += dtx, tMaxZ += dtz;
    } else if (tMaxX < tMaxZ) {
      x += sx, tMaxX += dtx;
    } else {
      z += sz, tMaxZ += dtz;
    }
    if (!Open(x, z)) return false;
  }
  return true;
}

std::optional<std::vector<Vec2>> NavGrid::FindPath(Vec2 from, Vec2 to) const {
  const std::optional<Vec2> start = NearestWalkable(from);
  const std::optional<Vec2> goal = NearestWalkable(to);
  if (!start || !goal) return std::nullopt;
  if (HasLineOfSight(*start, *goal)) return std::vector<Vec2>{from, *goal};

  const int sx = CellX(start->x), sz = CellZ(start->y);
  const int gx = CellX(goal->x), gz = CellZ(goal->y);
  const size_t n = blocked_.size();
  std::vector<float> g(n, std::numeric_limits<float>::infinity());
  std::vector<int> parent(n, -1);
  std::vector<bool> closed(n, false);
  auto h = [&](int x, int z) {
    const float dx = float(std::abs(x - gx)), dz = float(std::abs(z - gz));
    // The cost in cells on an open grid with diagonals: dx = 3 and dz = 1 give 4 - 0.586 = 3.414,
    // two straight steps and one diagonal.
    return (dx + dz) + (std::sqrt(2.0f) - 2.0f) * std::min(dx, dz);
  };
  using Item = std::pair<float, int>;  // f, index
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  g[size_t(Index(sx, sz))] = 0.0f;
  open.push({h(sx, sz), Index(sx, sz)});
  const int goalIndex = Index(gx, gz);
  while (!open.empty()) {
    const int cur = open.top().second;
    open.pop();
    // A cell is pushed again whenever a cheaper way to it is found, so outdated entries turn up
    // here and are dropped.
    if (closed[size_t(cur)]) continue;
    closed[size_t(cur)] = true;
    // Stops when the goal is taken from the queue, not when it is first reached, since a cheaper
    // way may still be waiting.
    if (cur == goalIndex) break;
    const int cx = cur % nx_, cz = cur / nx_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !Open(cx + dx, cz + dz)) continue;
        if (dx != 0 && dz != 0 && (!Open(cx + dx, cz) || !Open(cx, cz + dz))) continue;
        const int ni = Index(cx + dx, cz + dz);
        const float step = (dx != 0 && dz != 0) ? std::sqrt(2.0f) : 1.0f;
        const float ng = g[size_t(cur)] + step;
        if (ng < g[size_t(ni)]) {
          g[size_t(ni)] = ng;
          parent[size_t(ni)] = cur;
          const float hn = h(cx + dx, cz + dz);
          open.push({ng + hn * 1.001f, ni});  // ties favour cells nearer the goal
        }
      }
    }
  }
  if (!closed[size_t(goalIndex)]) return std::nullopt;

  std::vector<Vec2> cells;
  // The start has no parent, so -1 ends the walk back.
  for (int i = goalIndex; i != -1; i = parent[size_t(i)])
    cells.push_back(Centre(i % nx_, i / nx_));
  std::reverse(cells.begin(), cells.end());
  // Swaps the end cells' centres for the exact points, so the path ends on the goal itself.
  cells.front() = *start;
  cells.back() = *goal;

  // String pulling: from each kept corner walk on while the next cell is still in sight.
  std::vector<Vec2> path{from};
  size_t i = 0;
  while (i + 1 < cells.size()) {
    // The next cell is accepted without a sight test, so every pass moves forward and the loop
    // ends.
    size_t j = i + 1;
    while (j + 1 < cells.size() && HasLineOfSight(cells[i], cells[j + 1]))
      ++j;
    path.push_back(cells[j]);
    i = j;
  }
  return path;
}

}  // namespace engine
