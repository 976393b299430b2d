// Collider: the base of the physics volumes (box, sphere, capsule) attached to a GameObject. A
// collider takes part in the PhysicsWorld while it is active and enabled: it registers in OnEnable
// and leaves in OnDisable, so inactive or switched-off colliders produce no contacts. Its world
// volume follows the transform (position, rotation and scale) and is cached until the transform
// or the collider's own settings change. Depends on engine/core and the physics Shape.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Shape.h"
#include "engine/physics/StaticBroadphase.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  // A trigger reports enter / stay / exit and never blocks; a solid collider blocks bodies.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { isTrigger_ = value; }

  // The world-space axis-aligned box around the volume; valid on any live collider.
  const Bounds& bounds() const {
    RefreshShape();
    return bounds_;
  }
  // The volume in world space.
  const Shape& worldShape() const;
  // The point of the volume nearest to a world point; the point itself when it is inside.
  Vec3 ClosestPoint(const Vec3& position) const { return worldShape().ClosestPoint(position); }
  // The nearest enabled Rigidbody on this object or an ancestor, or nullptr. Inside a world only
  // bodies registered with it count.
  Rigidbody* attachedRigidbody() const;
  // True while the collider is registered with a physics world (active, enabled, world present).
  bool inWorld() const { return world_ != nullptr; }

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  // The volume for the given local-to-world matrix (the transform's, scale included).
  virtual Shape MakeWorldShape(const Mat4& localToWorld) const = 0;
  // Call when a setting that shapes the volume changes.
  void MarkShapeDirty();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class TriggerContacts;
  friend class StaticBroadphase;
  // Recomputes the cached volume if the transform moved or a setting changed.
  void RefreshShape() const;

  bool isTrigger_ = false;                   // reports overlaps instead of blocking
  mutable Shape shape_;                      // cached world volume
  mutable Bounds bounds_;                    // cached bounds of shape_
  mutable unsigned shapeVersion_ = 0;        // transform version the cache was made for
  mutable unsigned shapeSerial_ = 0;         // counts recomputations, so users see changes
  mutable bool shapeValid_ = false;          // cache holds a volume for shapeVersion_
  mutable Rigidbody* body_ = nullptr;        // cached attachedRigidbody inside the world
  mutable std::uint64_t bodyHierarchy_ = 0;  // Transform::HierarchyVersion() for the cache
  mutable unsigned bodySerial_ = 0;          // world body serial the body cache was made for
  mutable bool bodyValid_ = false;           // body cache is usable
  PhysicsWorld* world_ = nullptr;            // the world this collider is registered with
  std::size_t worldIndex_ = 0;               // slot in the world's collider list
  std::int64_t bodyListSlot_ = -1;           // slot in the world's body colliders, if in it
  std::int64_t staticSlot_ = -1;             // entry in the world's static broadphase, if any
  std::uint64_t id_ = 0;                     // stable order of contact pairs; 0 until registered
  StaticCandidates nearStatics_;             // static colliders its volume met, while a body's
  bool warnedNoWorld_ = false;               // the missing-world warning was given
};

}  // namespace engine
