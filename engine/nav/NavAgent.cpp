/*
 * Keeps a list of remaining corners and a velocity; each update steers the velocity towards a
 * wanted value, then spends the resulting travel along the corners. Planning fills the list
 * through the scene's NavField, and Move shortens it as corners are passed. A destination set
 * while the agent is inactive waits in requested_ until OnEnable plans it. Move and Warp work on
 * the ground plane, so both write y = 0 to the transform.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavField.h"

namespace engine {

namespace {

Vec3 Flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

// For an inactive agent true means just that the request was stored. OnEnable plans it later and
// ignores the result, so hasPath() then tells whether it worked.
bool NavAgent::SetDestination(const Vec3& target) {
  requested_ = target;
  pathPending_ = true;
  if (!isActiveAndEnabled()) return true;  // planned when the agent becomes active
  return Plan();
}

bool NavAgent::Plan() {
  pathPending_ = false;
  auto path = NavField::Of(scene()).FindPath(transform().position(), requested_);
  if (!path) {
    // destination_ keeps its former value when planning fails.
    path_.clear();
    return false;
  }
  destination_ = path->back();
  // The first corner is where the agent stands.
  path_.assign(path->begin() + 1, path->end());
  if (path_.empty()) path_.push_back(destination_);
  return true;
}

void NavAgent::ResetPath() {
  path_.clear();
  pathPending_ = false;
}

void NavAgent::Warp(const Vec3& position) {
  transform().SetPosition(Flat(position));
  velocity_ = Vec3(0.0f);
  path_.clear();
  pathPending_ = false;
}

float NavAgent::remainingDistance() const {
  if (path_.empty()) return 0.0f;
  // Flattened because the object may stand off the ground, while the corners have y = 0.
  float d = glm::length(Flat(path_.front() - transform().position()));
  for (size_t i = 1; i < path_.size(); ++i)
    d += glm::length(path_[i] - path_[i - 1]);
  return d;
}

void NavAgent::OnEnable() {
  if (pathPending_) Plan();
}

void NavAgent::Update() {
  Move(scene().time().deltaTime());
}

void NavAgent::Move(float dt) {
  if (dt <= 0.0f) return;
  Transform& t = transform();
  Vec3 position = Flat(t.position());

  Vec3 desired{0.0f};
  if (!path_.empty() && !isStopped_) {
    const float remaining = remainingDistance();
    const float toStop = remaining - stoppingDistance_;
    if (toStop > 1e-4f) {
      // With the default 8 m/s² and 3.5 m/s, braking starts about 0.77 m before the stop point; at
      // 0.25 m the limit is sqrt(2 * 8 * 0.25) = 2 m/s.
      float target = speed_;
      // Braking distance v^2 / 2a: slow down so the agent can halt at the stop point.
      if (autoBraking_ && acceleration_ > 0.0f)
        target = std::min(target, std::sqrt(2.0f * acceleration_ * toStop));
      desired = math::SafeNormalize(path_.front() - position) * target;
    }
  }
  velocity_ = math::MoveTowards(velocity_, desired, acceleration_ * dt);
  if (acceleration_ <= 0.0f) velocity_ = desired;  // no acceleration limit given

  // Advance along the corners, turning at each one within the step.
  float travel = glm::length(velocity_) * dt;
  while (travel > 0.0f && !path_.empty()) {
    const Vec3 toCorner = path_.front() - position;
    const float d = glm::length(toCorner);
    const bool last = path_.size() == 1;
    const float stopAt = last ? stoppingDistance_ : 0.0f;
    if (travel < d - stopAt) {
      position += toCorner / d * travel;
      travel = 0.0f;
      break;
    }
    if (last) {
      position += d > 0.0f ? toCorner / d * std::max(0.0f, d - stopAt) : Vec3(0.0f);
      // With a stopping distance the last corner stays in the list, so hasPath() remains true and
      // the agent walks again if it is moved away.
      if (stopAt <= 0.0f) path_.clear();  // arrived exactly
      velocity_ = Vec3(0.0f);
      travel = 0.0f;
      break;
    }
    position = path_.front();
    // The rest of the step goes to the next leg: 0.5 m of travel with the corner 0.3 m away leaves
    // 0.2 m.
    travel -= d;
    path_.erase(path_.begin());
    // Keep the speed, now towards the next corner.
    velocity_ = math::SafeNormalize(path_.front() - position) * glm::length(velocity_);
  }
  if (path_.empty() && desired == Vec3(0.0f) && isStopped_ == false && travel > 0.0f)
    position += velocity_ * dt;  // coasting to a halt after ResetPath
  t.SetPosition(position);

  const float sq = glm::dot(velocity_, velocity_);
  // Below about 0.001 m/s the object keeps its rotation, since so small a velocity gives no steady
  // heading.
  if (angularSpeed_ > 0.0f && sq > 1e-6f) {
    const Quat face = math::LookRotation(velocity_ / std::sqrt(sq));
    t.SetRotation(math::RotateTowards(t.rotation(), face, angularSpeed_ * dt));
  }
}

void NavAgent::InspectFields(FieldSink& fields) {
  float s = speed_;
  if (fields.Float("speed", s, 0.0f)) SetSpeed(s);
  fields.Text("has path", hasPath() ? "yes" : "no");
  fields.Text("remaining distance", std::to_string(remainingDistance()));
}

}  // namespace engine
