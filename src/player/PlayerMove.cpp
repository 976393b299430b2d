/*
 * Update turns the pointer into a drag in viewport units, GetMoveVector works out the wanted
 * velocity from that drag whenever it is asked, and FixedUpdate blends the rigidbody towards it.
 * Player reads the same vector to turn the character.
 */
#include "player/PlayerMove.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace math = engine::math;
using engine::Vec2;
using engine::Vec3;

void PlayerMove::Start() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  _camera = engine::Camera::main(scene());
}

void PlayerMove::Update() {
  auto* input = scene().Get<engine::Input>();
  if (!input) return;
  if (!_camera) _camera = engine::Camera::main(scene());
  auto toViewport = [&](Vec2 screen) {
    if (!_camera) return screen;
    Vec3 v = _camera->ScreenToViewportPoint(Vec3(screen, 0.0f));
    return Vec2(v.x, v.y);
  };
  // A press that began on a panel's control (the UI claims it before this runs) is a button
  // press, not a stick: a tap on UPGRADE never walks the character off the shop's pad.
  if (input->GetMouseButtonDown(0) && !input->IsPointerClaimedByUI()) {
    _dragging = true;
    _dragStartMousePosition = toViewport(input->pressPosition());
  }
  if (input->GetMouseButton(0)) _mousePosition = toViewport(input->mousePosition());
  // The second test ends a drag whose release was not reported in any frame seen here.
  if (input->GetMouseButtonUp(0) || (_dragging && !input->GetMouseButton(0))) _dragging = false;

  if (shiftOriginDistance > 0.0f) {
    Vec2 d = _mousePosition - _dragStartMousePosition;
    float length = glm::length(d);
    // Pulls the origin along so the drag is cut to the limit: at length 0.3 and limit 0.2 it moves
    // by a third of the drag, 0.1.
    if (length > shiftOriginDistance)
      _dragStartMousePosition += d * std::clamp(1.0f - shiftOriginDistance / length, 0.0f, 1.0f);
  }
}

Vec3 PlayerMove::GetMoveVector() const {
  if (!_dragging || !_inputEnabled) return Vec3(0.0f);
  Vec2 d = _mousePosition - _dragStartMousePosition;
  float length = glm::length(d);
  // Signed angle from the screen's up to the drag: positive to the left.
  float angle = 0.0f;
  if (length >= 1e-15f) angle = std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * math::Rad2Deg;
  if (!(-d.x >= 0.0f)) angle = -angle;
  Vec3 f = _camera ? _camera->forward() : math::Forward;
  f.y = 0.0f;
  float horizontal = glm::length(f);
  // A camera looking straight down has no horizontal direction, which yields no movement instead
  // of a division by zero.
  f = horizontal > 1e-5f ? f / horizontal : Vec3(0.0f);
  Vec3 direction = math::AngleAxis(angle, math::Down) * f;
  // Deflection scales the speed up to its cap: with a maxSwipeDistance of 0.15, a drag of 0.075
  // gives half. A distance of 0 means full speed at once.
  float magnitude =
      speed * std::min(maxSwipeDistance > 0.0f ? length / maxSwipeDistance : 1.0f, 1.0f);
  Vec3 result = direction * magnitude;
  result.y = 0.0f;
  return result;
}

Vec3 PlayerMove::GetVelocity() const {
  return _rigidbody ? _rigidbody->velocity() : Vec3(0.0f);
}

bool PlayerMove::IsSlowerThan(float threshold) const {
  const float sq = threshold * threshold;
  Vec3 v = GetVelocity();
  Vec3 m = GetMoveVector();
  return glm::dot(v, v) <= sq && glm::dot(m, m) <= sq;
}

void PlayerMove::FixedUpdate() {
  if (!_rigidbody) return;
  const float dt = scene().time().fixedDeltaTime();
  // Independent of the step length: 0.01 s closes 0.4 of the gap, 0.02 s closes 0.64. The wanted y
  // is 0, so vertical speed is damped too.
  const float t = std::clamp(1.0f - std::min(1.0f, std::pow(0.6f, dt / 0.01f)), 0.0f, 1.0f);
  Vec3 v = _rigidbody->velocity();
  _rigidbody->SetVelocity(v + (GetMoveVector() - v) * t);
}
