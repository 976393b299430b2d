// Rigidbody: makes its object a moving body of the PhysicsWorld. Each fixed step a dynamic
// (non-kinematic) body gains gravity (if useGravity) and the accelerations of the forces added
// since the last step, loses speed to drag, moves by its velocity and is pushed out of static
// blocking colliders. A kinematic body is moved only by the game (transform or MovePosition) and
// is never pushed. Colliders on the body's object and on its children belong to the body.
// Bodies translate only: rotation is left to the game, so the rotation constraints are kept as
// authored settings and have no further effect.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;

// How AddForce reads its vector.
enum class ForceMode {
  Force,          // mass * acceleration, spread over the next fixed step
  Acceleration,   // acceleration for the next fixed step, mass ignored
  Impulse,        // mass * velocity change, applied at once
  VelocityChange  // velocity change, applied at once, mass ignored
};

// Axes a body may not move along (or turn about), combinable with |.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody final : public Component {
 public:
  const Vec3& velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity) { velocity_ = velocity; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value) { useGravity_ = value; }
  bool isKinematic() const { return isKinematic_; }
  // Switching to kinematic drops the forces not yet applied.
  void SetIsKinematic(bool value);
  float mass() const { return mass_; }
  // Above zero (ArgumentOutOfRangeException "mass").
  void SetMass(float mass);
  float drag() const { return drag_; }
  // Zero or more (ArgumentOutOfRangeException "drag"); the share of speed lost per second.
  void SetDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

  // The body's world position (its object's).
  Vec3 position() const;
  // Teleports the body now.
  void SetPosition(const Vec3& position);
  // Moves the body to position during the next fixed step, instead of its velocity's motion for
  // that step; the velocity itself is kept. A dynamic body is still kept out of blockers.
  void MovePosition(const Vec3& position) { pendingMove_ = position; }

  // Impulse and VelocityChange change the velocity at once; Force and Acceleration act over the
  // next fixed step. Kinematic bodies ignore forces.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // One fixed step of motion (no blockers).
  void Integrate(const Vec3& gravity, float dt);
  // Zeroes the frozen axes of v.
  Vec3 Constrain(const Vec3& v) const;

  Vec3 velocity_{0.0f};              // world units per second
  Vec3 pendingAcceleration_{0.0f};   // from Force / Acceleration
  std::optional<Vec3> pendingMove_;  // MovePosition target
  bool useGravity_ = true;           // falls under the world's gravity
  bool isKinematic_ = false;         // moved by the game, not by physics
  float mass_ = 1.0f;                // for Force and Impulse
  float drag_ = 0.0f;                // linear damping per second
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;  // frozen axes
  PhysicsWorld* world_ = nullptr;  // the world this body is registered with
  std::size_t worldIndex_ = 0;     // slot in the world's body list
};

}  // namespace engine
