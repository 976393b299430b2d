/*
 * Stores a body's motion state and advances it once per fixed step when the world calls Integrate.
 * Forces and accelerations gather in pendingAcceleration_ until then, while impulses and velocity
 * changes act on velocity_ at once. A pending move takes the place of the velocity step, and a
 * kinematic body moves here by nothing else.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetIsKinematic(bool value) {
  isKinematic_ = value;
  if (value) pendingAcceleration_ = Vec3(0.0f);
}

void Rigidbody::SetMass(float mass) {
  // Zero is refused because AddForce divides by the mass; NaN fails the test too.
  if (!(mass > 0.0f)) throw ArgumentOutOfRangeException("mass");
  mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
  if (!(drag >= 0.0f)) throw ArgumentOutOfRangeException("drag");
  drag_ = drag;
}

Vec3 Rigidbody::position() const {
  return transform().position();
}

void Rigidbody::SetPosition(const Vec3& position) {
  transform().SetPosition(position);
  // Without this, the next Integrate would carry the body off to the older target.
  pendingMove_.reset();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // With mass 2 and a step of 0.02, a force of 10 adds 10 / 2 * 0.02 = 0.1 to the velocity; an
      // impulse of 10 adds 5 straight away.
      pendingAcceleration_ += force / mass_;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = scene().Get<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

Vec3 Rigidbody::Constrain(const Vec3& v) const {
  return {HasFlag(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.0f : v.x,
          HasFlag(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.0f : v.y,
          HasFlag(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.0f : v.z};
}

void Rigidbody::Integrate(const Vec3& gravity, float dt) {
  Transform& t = transform();
  if (isKinematic_) {
    pendingAcceleration_ = Vec3(0.0f);
    if (pendingMove_) t.SetPosition(*pendingMove_);
    pendingMove_.reset();
    return;
  }
  Vec3 v = velocity_ + (useGravity_ ? gravity : Vec3(0.0f)) * dt + pendingAcceleration_ * dt;
  pendingAcceleration_ = Vec3(0.0f);
  // Drag 0.5 over 0.02 keeps 0.99 of the velocity. The clamp stops a large drag * dt from
  // reversing the motion.
  v *= std::clamp(1.0f - drag_ * dt, 0.0f, 1.0f);
  velocity_ = Constrain(v);
  // The position step uses the velocity just updated, and a pending move leaves that velocity in
  // place for later steps.
  if (pendingMove_) {
    t.SetPosition(*pendingMove_);
    pendingMove_.reset();
  } else if (velocity_ != Vec3(0.0f)) {
    t.SetPosition(t.position() + velocity_ * dt);
  }
}

void Rigidbody::InspectFields(FieldSink& fields) {
  Vec3 v = velocity_;
  // Edits go through the setters, so their range checks and side effects apply.
  if (fields.Vector3("velocity", v)) SetVelocity(v);
  bool gravity = useGravity_, kinematic = isKinematic_;
  if (fields.Bool("use gravity", gravity)) SetUseGravity(gravity);
  if (fields.Bool("is kinematic", kinematic)) SetIsKinematic(kinematic);
  float m = mass_, d = drag_;
  if (fields.Float("mass", m, 0.001f)) SetMass(m);
  if (fields.Float("drag", d, 0.0f)) SetDrag(d);
}

}  // namespace engine
