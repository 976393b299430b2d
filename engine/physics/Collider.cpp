#include "engine/physics/Collider.h"

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
  if (PhysicsWorld* world = scene().Get<PhysicsWorld>()) {
    world->Register(*this);
  } else if (!warnedNoWorld_) {
    warnedNoWorld_ = true;
    Log::Warning(
        "Collider on '{}' was enabled with no PhysicsWorld installed; it takes no part in physics.",
        name());
  }
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Collider::MarkShapeDirty() {
  shapeValid_ = false;
  if (world_) world_->ColliderChanged(*this);
}

const Shape& Collider::worldShape() const {
  RefreshShape();
  return shape_;
}

void Collider::RefreshShape() const {
  const Transform& t = transform();
  if (shapeValid_ && shapeVersion_ == t.version()) return;
  shape_ = MakeWorldShape(t.localToWorldMatrix());
  bounds_ = shape_.bounds();
  shapeVersion_ = t.version();
  shapeValid_ = true;
  ++shapeSerial_;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!world_) {
    for (const Transform* t = &transform(); t; t = t->parent())
      for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
        if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
  }
  // The answer changes only when some transform changes parents, when a body joins or leaves the
  // world, or when the body found is being destroyed. A cached body is registered, so it is alive
  // while the serial holds.
  const std::uint64_t hierarchy = Transform::HierarchyVersion();
  if (bodyValid_ && bodyHierarchy_ == hierarchy && bodySerial_ == world_->bodySerial() &&
      !(body_ && body_->IsDestroyRequested()))
    return body_;
  body_ = nullptr;
  for (const Transform* t = &transform(); t && !body_; t = t->parent())
    body_ = world_->BodyOn(t->gameObject());
  bodyHierarchy_ = hierarchy;
  bodySerial_ = world_->bodySerial();
  bodyValid_ = true;
  return body_;
}

void Collider::InspectFields(FieldSink& fields) {
  bool trigger = isTrigger_;
  if (fields.Bool("is trigger", trigger)) SetIsTrigger(trigger);
}

}  // namespace engine
