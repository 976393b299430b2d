// PlayerMove: one-finger dragging anywhere on the screen as a virtual stick. The stick's centre is
// where the finger went down (it follows the finger when dragged further than
// shiftOriginDistance), its deflection sets the speed up to `speed`, and its direction is taken
// relative to the camera's view. Each physics step eases the body's velocity towards it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

class PlayerMove : public engine::Behaviour {
 public:
  float speed = 5.0f;                // top speed, units per second (the player sets it every frame)
  float maxSwipeDistance = 0.15f;    // drag length, in viewport units, that reaches the top speed
  float shiftOriginDistance = 0.2f;  // when > 0, the farthest the origin may lag behind the finger

  // Before Player (0), which moves the body with this frame's stick.
  static constexpr int Order = -100;
  int ExecutionOrder() const override { return Order; }

  // The desired ground velocity; zero when not dragging or when input is disabled.
  engine::Vec3 GetMoveVector() const;
  engine::Vec3 GetVelocity() const;
  void SetSpeed(float value) { speed = value; }
  // Turns swipe input into movement or not (the body still eases to a stop while it is off).
  // Separate from the component's own enabled switch, which stops its frames altogether.
  void SetInputEnabled(bool isEnabled) { _inputEnabled = isEnabled; }
  bool inputEnabled() const { return _inputEnabled; }
  // Both the body's speed and the asked-for speed are at most threshold.
  bool IsSlowerThan(float threshold) const;
  bool IsFasterThan(float threshold) const { return !IsSlowerThan(threshold); }
  bool dragging() const { return _dragging; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> _rigidbody;   // the body on this object
  engine::Ref<engine::Camera> _camera;         // the scene's main camera
  engine::Vec2 _dragStartMousePosition{0.0f};  // drag origin, viewport coordinates
  engine::Vec2 _mousePosition{0.0f};           // finger, viewport coordinates
  bool _dragging = false;                      // a drag is in progress
  bool _inputEnabled = true;                   // swipe input becomes movement
};
