// Steering: walks the idle character with the swipe stick, as a player's thumb does. The finger
// goes down at a fixed point in the lower middle of the screen and is held off it towards where
// the character should go, turned into the view's frame (the stick is camera-relative) and far
// enough for full speed; it is re-aimed every few frames. A wall between the character and the
// target is passed by the shortest way round it that the character's body fits through (a corner
// pressed against another wall, such as a hedge, is no way round), and a character that makes no
// headway (held by a wall or a corner, or moving about without getting nearer) takes a sideways
// step before it tries again. A walk that still comes no nearer the corner it heads for backs off
// and takes the other way round.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "tools/bot/View.h"

namespace bot {

class Actions;

class Steering {
 public:
  static constexpr int ReaimFrames = 3;            // frames between two aims of the finger
  static constexpr float WallClearance = 0.7f;     // kept from a wall's face when passing it
  static constexpr double ProgressWindow = 1.0;    // seconds over which headway is judged
  static constexpr float MinimumHeadway = 0.4f;    // less than this in the window is stuck
  static constexpr double SidestepSeconds = 0.45;  // how long a sideways step lasts
  // A walk that has come no nearer its target by MinimumHeadway in this long is stuck as well.
  static constexpr double StallSeconds = 4.0;
  // A walk that has come no nearer the corner it heads for by MinimumHeadway in this long is
  // blocked there: it backs off and takes another way round.
  static constexpr double BlockedSeconds = 3.0;
  static constexpr double BackOffSeconds = 0.5;  // how long backing off lasts
  static constexpr float ClosedRadius = 0.3f;    // corners this near one found blocked are it

  // Where the finger goes down: the lower middle of the screen.
  static engine::Vec2 Anchor(const View& view) { return view.screen * engine::Vec2(0.5f, 0.25f); }
  // The finger's offset from the anchor, in pixels, that walks along a ground direction at full
  // speed in the view's frame.
  static engine::Vec2 FingerOffset(const IdleView& idle, engine::Vec2 screen,
                                   engine::Vec2 groundDirection);
  // The first point to head for on the way from `from` to `to`: `to` itself when no wall is in
  // the way, else the corner of the first wall crossed that begins the shortest way round it.
  // A corner is a way round only when the body fits there beside every other wall, and neither
  // leg of the way crosses another wall; corners within a step of a point in `closed` are not
  // taken.
  static engine::Vec2 NextWaypoint(const IdleView& idle, engine::Vec2 from, engine::Vec2 to,
                                   const std::vector<engine::Vec2>& closed = {});

  // Walks towards target this frame (the finger goes down if it is up).
  void Walk(const View& view, engine::Vec2 target, Actions& actions);
  // Lets go: the character eases to a stop.
  void Stop(Actions& actions);
  // The walks since the last Stop made no headway and a sideways step is under way.
  bool sidestepping() const { return _sidestepUntil > _now; }
  // The walk found its way blocked at a corner and is backing off from it.
  bool backingOff() const { return _backOffUntil > _now; }
  // The corners found blocked on this errand, not taken again until the next Stop.
  const std::vector<engine::Vec2>& closedCorners() const { return _closed; }

 private:
  void Aim(const View& view, engine::Vec2 direction, Actions& actions);
  // Starts a sideways step, to the other side than the last one.
  void StepAside(const View& view, engine::Vec2 target, Actions& actions);
  // Closes the corner the walk could not reach and backs away from it.
  void BackOff(const View& view, Actions& actions);

  int _frame = 0;                       // frames walked since the finger went down
  double _now = 0.0;                    // game time of the last walk
  std::optional<engine::Vec2> _target;  // where the current walk goes
  engine::Vec2 _checkPosition{0.0f};    // the character at the last headway check
  double _checkTime = 0.0;              // when that was
  float _nearest = 0.0f;                // the distance to the target when the walk last came nearer
  double _nearestTime = 0.0;            // when that was (by MinimumHeadway or more)
  double _sidestepUntil = -1.0;         // game time at which a sideways step ends
  engine::Vec2 _sidestep{0.0f};         // its ground direction
  float _sidestepSide = 1.0f;           // which side the next step takes (alternates)
  std::optional<engine::Vec2> _waypoint;  // the point the walk heads for now
  float _waypointNearest = 0.0f;          // the nearest the walk has come to it
  double _waypointTime = 0.0;             // when that was (by MinimumHeadway or more)
  double _backOffUntil = -1.0;            // game time at which backing off ends
  engine::Vec2 _backOff{0.0f};            // its ground direction
  std::vector<engine::Vec2> _closed;      // corners found blocked since the last Stop
};

}  // namespace bot
