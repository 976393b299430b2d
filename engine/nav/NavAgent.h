// NavAgent: walks its object over the NavField's ground (y = 0) to a destination, around the
// static blockers: it plans a path of corners, accelerates towards the next corner up to speed,
// brakes to stop at the destination (less stoppingDistance) and turns to face its velocity at
// angularSpeed (0 leaves the turning to the caller). Paths are planned at once, so pathPending
// is only true for a destination that could not be planned yet (an inactive agent).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavAgent : public Behaviour {
 public:
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = std::max(0.0f, value); }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float value) { acceleration_ = std::max(0.0f, value); }
  // Degrees per second; 0 never turns the object.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float value) { angularSpeed_ = std::max(0.0f, value); }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float value) { stoppingDistance_ = std::max(0.0f, value); }
  // Slows down before the destination instead of arriving at full speed.
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool value) { autoBraking_ = value; }
  // Stopped agents keep their path but brake to a halt.
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool value) { isStopped_ = value; }

  // Plans a path to the walkable point nearest to target; false when no path exists.
  bool SetDestination(const Vec3& target);
  const Vec3& destination() const { return destination_; }
  // Drops the path; the agent brakes to a halt.
  void ResetPath();
  // Moves the agent at once, dropping its path and speed.
  void Warp(const Vec3& position);

  const Vec3& velocity() const { return velocity_; }
  // Along the remaining corners; 0 without a path.
  float remainingDistance() const;
  bool pathPending() const { return pathPending_; }
  bool hasPath() const { return !path_.empty(); }
  // The remaining corners, the next one first.
  const std::vector<Vec3>& corners() const { return path_; }

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // Plans the pending destination; false when there is no path.
  bool Plan();
  void Move(float dt);

  float speed_ = 3.5f;             // top speed, metres per second
  float acceleration_ = 8.0f;      // metres per second squared
  float angularSpeed_ = 120.0f;    // degrees per second
  float stoppingDistance_ = 0.0f;  // stop this far before the destination
  bool autoBraking_ = true;        // brake towards the destination
  bool isStopped_ = false;         // brake and hold
  Vec3 destination_{0.0f};         // the planned end (on the ground)
  bool pathPending_ = false;       // a destination waits to be planned
  Vec3 requested_{0.0f};           // the destination asked for while pending
  std::vector<Vec3> path_;         // remaining corners, next first
  Vec3 velocity_{0.0f};            // metres per second, on the ground
};

}  // namespace engine
