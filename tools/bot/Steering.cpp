#include "tools/bot/Steering.h"

#include <algorithm>
#include <array>
#include <limits>

#include "tools/bot/Actions.h"

namespace bot {

namespace {

using engine::Vec2;

// Where along a→b (0 at a, 1 at b) the segment enters the box, when it crosses it.
std::optional<float> Entry(const GroundBox& box, Vec2 a, Vec2 b) {
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float d = b[axis] - a[axis];
    if (std::abs(d) < 1e-6f) {
      if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    float t0 = (box.min[axis] - a[axis]) / d;
    float t1 = (box.max[axis] - a[axis]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace

Vec2 Steering::FingerOffset(const IdleView& idle, Vec2 screen, Vec2 groundDirection) {
  // The stick measures the drag in viewport units, across and up the screen.
  Vec2 v(glm::dot(groundDirection, idle.cameraRight),
         glm::dot(groundDirection, idle.cameraForward));
  const float length = glm::length(v);
  if (length < 1e-6f) return Vec2(0.0f);
  return v / length * idle.stickReach * screen;
}

Vec2 Steering::NextWaypoint(const IdleView& idle, Vec2 from, Vec2 to,
                            const std::vector<Vec2>& closed) {
  const GroundBox* first = nullptr;
  float firstEntry = std::numeric_limits<float>::max();
  for (const GroundBox& wall : idle.walls) {
    const GroundBox grown = wall.Grown(WallClearance);
    // Hugging a wall, or heading for its face: sliding along it does the rest.
    if (grown.Contains(from) || grown.Contains(to)) continue;
    if (auto entry = Entry(grown, from, to); entry && *entry < firstEntry) {
      firstEntry = *entry;
      first = &wall;
    }
  }
  if (!first) return to;
  const GroundBox grown = first->Grown(WallClearance + 0.05f);
  const GroundBox inside = first->Grown(WallClearance - 0.05f);
  // Where the body's centre stands when it rounds the wall: no nearer than its radius.
  const float body = std::max(WallClearance, idle.bodyRadius);
  const GroundBox rounding = first->Grown(body);
  // Corners in order round the box, so that i ± 1 are the neighbours of corner i.
  const std::array<Vec2, 4> corners{grown.min, Vec2(grown.max.x, grown.min.y), grown.max,
                                    Vec2(grown.min.x, grown.max.y)};
  const std::array<Vec2, 4> stands{rounding.min, Vec2(rounding.max.x, rounding.min.y), rounding.max,
                                   Vec2(rounding.min.x, rounding.max.y)};
  // A leg crosses no wall: neither the one being passed nor another one, unless it starts or ends
  // at that other one's face.
  const auto clear = [&](Vec2 a, Vec2 b) {
    if (Entry(inside, a, b)) return false;
    for (const GroundBox& wall : idle.walls) {
      if (&wall == first) continue;
      const GroundBox near = wall.Grown(WallClearance - 0.05f);
      if (near.Contains(a) || near.Contains(b)) continue;
      if (Entry(near, a, b)) return false;
    }
    return true;
  };
  // A corner is a way round when the body fits there beside every other wall (a corner pressed
  // against the hedge leads nowhere) and it has not been found blocked.
  std::array<bool, 4> open{};
  std::array<bool, 4> seesTarget{};
  for (size_t i = 0; i < corners.size(); ++i) {
    open[i] = true;
    for (const GroundBox& wall : idle.walls)
      if (&wall != first && wall.Contains(stands[i], body - 0.05f)) open[i] = false;
    for (const Vec2 shut : closed)
      if (glm::distance(shut, corners[i]) < ClosedRadius) open[i] = false;
    seesTarget[i] = clear(corners[i], to);
  }
  // The shortest way round the wall: to a corner seen from here, and on to the target either
  // straight or past the neighbouring corner on the same side. Counting only the first leg would
  // send a character whose target lies along the wall's diagonal to the near corner, from which
  // the wall still hides the target; it would swing about that corner for good.
  constexpr float SecondCornerPenalty = 1e-3f;  // a tie goes to the way past one corner
  // The strict pass takes only open corners and whole legs; when none makes a way, the lenient
  // pass looks at the wall being passed alone, as a thumb would try anyway.
  for (const bool strict : {true, false}) {
    std::optional<Vec2> best;
    float bestLength = std::numeric_limits<float>::max();
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 c = corners[i];
      if (strict && !open[i]) continue;
      if (strict ? !clear(from, c) : bool(Entry(inside, from, c))) continue;
      float length = std::numeric_limits<float>::max();
      if (strict ? seesTarget[i] : !Entry(inside, c, to)) length = glm::distance(c, to);
      for (size_t next : {(i + 1) % 4, (i + 3) % 4}) {
        if (strict && !(open[next] && seesTarget[next])) continue;
        if (!strict && Entry(inside, corners[next], to)) continue;
        length = std::min(length, glm::distance(c, corners[next]) +
                                      glm::distance(corners[next], to) + SecondCornerPenalty);
      }
      if (length == std::numeric_limits<float>::max()) continue;
      length += glm::distance(from, c);
      if (length < bestLength) {
        bestLength = length;
        best = c;
      }
    }
    if (best) return *best;
  }
  return to;
}

void Steering::Walk(const View& view, Vec2 target, Actions& actions) {
  const IdleView& idle = view.idle;
  _now = view.gameTime;
  const float distance = glm::distance(idle.player, target);
  if (!_target || glm::distance(*_target, target) > 0.5f || !actions.pressed()) {
    _checkPosition = idle.player;
    _checkTime = _now;
    _nearest = distance;
    _nearestTime = _now;
    _waypoint.reset();
    _closed.clear();
  }
  _target = target;
  if (!actions.pressed()) {
    actions.Press(Anchor(view));
    _frame = 0;
  }
  if (distance < _nearest - MinimumHeadway) {
    _nearest = distance;
    _nearestTime = _now;
  }
  if (backingOff()) {
    ++_frame;
    return;
  }
  // Only a way round can be given up for another: a walk straight at its target steps aside.
  if (_waypoint && glm::distance(*_waypoint, target) > ClosedRadius) {
    const float toWaypoint = glm::distance(idle.player, *_waypoint);
    if (toWaypoint < _waypointNearest - MinimumHeadway) {
      _waypointNearest = toWaypoint;
      _waypointTime = _now;
    }
    // Steps aside have not helped either: this way is blocked.
    if (_now - _waypointTime >= BlockedSeconds && idle.stickFree) {
      BackOff(view, actions);
      ++_frame;
      return;
    }
  }
  if (!sidestepping() && _now - _checkTime >= ProgressWindow) {
    // Held up (the character hardly moved), or moving about without getting any nearer.
    const bool held = glm::distance(idle.player, _checkPosition) < MinimumHeadway;
    const bool stalled = _now - _nearestTime >= StallSeconds;
    if ((held || stalled) && idle.stickFree) StepAside(view, target, actions);
    _checkPosition = idle.player;
    _checkTime = _now + (sidestepping() ? SidestepSeconds : 0.0);
  }
  if (sidestepping()) {
    ++_frame;
    return;
  }
  if (_frame % ReaimFrames == 0) {
    const Vec2 waypoint = NextWaypoint(idle, idle.player, target, _closed);
    if (!_waypoint || glm::distance(*_waypoint, waypoint) > ClosedRadius) {
      _waypoint = waypoint;
      _waypointNearest = glm::distance(idle.player, waypoint);
      _waypointTime = _now;
    }
    const Vec2 toward = waypoint - idle.player;
    if (glm::length(toward) > 1e-4f) Aim(view, glm::normalize(toward), actions);
  }
  ++_frame;
}

void Steering::BackOff(const View& view, Actions& actions) {
  const IdleView& idle = view.idle;
  const Vec2 blocked = *_waypoint;
  // The corner is closed for this errand. When every way has been closed in turn, they all open
  // again.
  if (_closed.size() >= 4) _closed.clear();
  _closed.push_back(blocked);
  const Vec2 away = idle.player - blocked;
  _backOff = glm::length(away) > 1e-4f ? glm::normalize(away) : Vec2(0, -1);
  _backOffUntil = _now + BackOffSeconds;
  _sidestepUntil = -1.0;
  _waypoint.reset();
  _checkPosition = idle.player;
  _checkTime = _backOffUntil;
  _nearestTime = _backOffUntil;
  Aim(view, _backOff, actions);
}

void Steering::StepAside(const View& view, Vec2 target, Actions& actions) {
  // A step to one side, then the next aim looks for a way again.
  const IdleView& idle = view.idle;
  const Vec2 toward = NextWaypoint(idle, idle.player, target) - idle.player;
  const Vec2 across =
      glm::length(toward) > 1e-5f ? glm::normalize(Vec2(-toward.y, toward.x)) : Vec2(1, 0);
  _sidestep = across * _sidestepSide;
  _sidestepSide = -_sidestepSide;
  _sidestepUntil = _now + SidestepSeconds;
  _nearest = glm::distance(idle.player, target);
  _nearestTime = _sidestepUntil;
  Aim(view, _sidestep, actions);
}

void Steering::Stop(Actions& actions) {
  actions.Release();
  _target.reset();
  _sidestepUntil = -1.0;
  _backOffUntil = -1.0;
  _waypoint.reset();
  _closed.clear();
}

void Steering::Aim(const View& view, Vec2 direction, Actions& actions) {
  actions.Drag(Anchor(view) + FingerOffset(view.idle, view.screen, direction));
}

}  // namespace bot
