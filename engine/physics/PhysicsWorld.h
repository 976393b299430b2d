// PhysicsWorld: the scene's physics, installed with scene.Emplace<PhysicsWorld>(). Each fixed
// step it moves the rigidbodies, keeps dynamic bodies out of static blocking colliders and reports
// trigger contacts; between steps it answers overlap and ray queries.
//
// Blocking: a static blocker is a solid (non-trigger) collider with no rigidbody. The solid
// colliders of a dynamic (non-kinematic) body are pushed out of blockers along the smallest
// penetration, and the body loses the part of its velocity that points into the surface.
// Kinematic bodies are not pushed; bodies do not block each other.
//
// Trigger rules:
//  - a pair of colliders gets trigger calls when at least one of them is a trigger and at least
//    one belongs to a rigidbody (kinematic ones count); colliders of the same body never pair;
//  - Enter on the first fixed step the two overlap (touching counts), Stay on every later fixed
//    step they still overlap, Exit on the first fixed step they no longer do;
//  - both sides get each call: every active and enabled Behaviour on the collider's object, and on
//    its rigidbody's object if that is another one, with the other collider;
//  - a collider switched off or deactivated while overlapping ends its pairs, and the Exit comes at
//    the next fixed step (the game's leave handlers undo what enter did, such as a grown
//    balloon, so switching a collider off must count as leaving);
//  - a collider destroyed (or whose object is destroyed) ends its pairs without Exit: from the
//    moment Destroy is asked for it takes no further calls, and it is freed before it could be
//    handed to one.
//
// Install the world before the scene is built: a collider enabled while no world is installed
// takes no part (and logs a warning). Depends on engine/core; the geometry lives in Shape, the
// static colliders' grid in StaticBroadphase, the contact bookkeeping in TriggerContacts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/StaticBroadphase.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Collider;
class Rigidbody;
class Scene;

class PhysicsWorld final : public SceneSystem, private TransformWatcher {
 public:
  PhysicsWorld() = default;
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world installed on the scene (InvalidOperationException when there is none).
  static PhysicsWorld& Of(Scene& scene);

  const Vec3& gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity) { gravity_ = gravity; }
  // Edge of a broadphase cell; about the size of the typical collider.
  float cellSize() const { return cellSize_; }
  void SetCellSize(float size);

  // ---- queries ----
  // They test every collider in the world as it stands now (meant for picking and occasional
  // checks); the pointers stay valid until the end of the frame.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       bool includeTriggers = true) const;
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                    const Quat& orientation = math::Identity,
                                    bool includeTriggers = true) const;
  // The first collider along the ray; colliders the ray starts inside are not hit.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool includeTriggers = true) const;

  std::size_t colliderCount() const { return colliders_.size(); }
  // The colliders taking part now (active, enabled, registered), in no particular order.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  std::size_t bodyCount() const { return bodies_.size(); }
  // Trigger pairs in contact after the last step.
  std::size_t contactCount() const { return contacts_.size(); }

  // ---- frame hooks ----
  void FixedStep(float dt) override;
  void ObjectDestroyed(GameObject& object) override;
  void SceneUnloading() override;

  // ---- used by Collider and Rigidbody ----
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // The registered body on this object, or nullptr.
  Rigidbody* BodyOn(const GameObject& object) const;
  // Changes whenever a body joins or leaves the world.
  unsigned bodySerial() const { return bodySerial_; }
  // A registered collider's volume settings changed: it is looked at again at the next step.
  void ColliderChanged(Collider& collider);

 private:
  // A collider as seen by one step.
  struct Proxy {
    Collider* collider;  // registered, not being destroyed
    Rigidbody* body;     // registered body it belongs to
    Bounds box;          // world bounds this step
    bool trigger;        // reports instead of blocking
  };

  // One registered collider or body fewer on the object.
  void Forget(const GameObject& object);
  // A watched transform went stale: its colliders are looked at again at the next step.
  void TransformMoved(Transform& transform) override;
  // A body joined or left: every collider below its object may have another body now.
  void BodyChanged(Rigidbody& body);
  // Sorts a collider into the static grid or the body colliders, by its body now.
  void Classify(Collider& collider);
  void AddBodyCollider(Collider& collider);
  void RemoveBodyCollider(Collider& collider);
  void Integrate(float dt);
  void GatherProxies();
  void ResolveBlockers();
  // Pushes one dynamic body (its proxies are moving_[first, last)) out of the blockers.
  void ResolveBody(Rigidbody& body, std::size_t first, std::size_t last);
  std::vector<TriggerContacts::Pair> FindTriggerPairs();
  template <class Fn>
  void ForEachOverlap(const Shape& query, bool includeTriggers, Fn&& fn) const;

  Vec3 gravity_{0.0f, -9.81f, 0.0f};  // acceleration of bodies with useGravity
  float cellSize_ = 3.0f;             // broadphase cell edge
  std::vector<Collider*> colliders_;  // registered; each removes itself in OnDisable
  std::vector<Rigidbody*> bodies_;    // registered; each removes itself in OnDisable
  std::uint64_t nextColliderId_ = 1;  // ids give contact pairs a stable order
  mutable std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;  // index over bodies_
  mutable bool bodyIndexStale_ = true;  // bodies_ changed since bodyByObject_ was made
  unsigned bodySerial_ = 0;             // bumped when bodies_ changes
  // Registered colliders and bodies per object, so a freed object without any costs a lookup.
  std::unordered_map<const GameObject*, int> registeredOn_;

  std::vector<Proxy> moving_;             // this step's colliders of bodies, grouped by body
  std::vector<std::size_t> sweepOrder_;   // moving_ by the lower x of its box (scratch)
  StaticBroadphase statics_;              // colliders without a body, across steps
  std::vector<Collider*> bodyColliders_;  // registered colliders that belong to a body
  // The registered colliders on each watched transform (the transform of their object).
  std::unordered_map<const Transform*, std::vector<Collider*>> collidersOn_;
  std::vector<Transform*> moved_;      // watched transforms gone stale since the last gather
  std::vector<Transform*> movedWork_;  // the list being worked through (its storage kept)

  TriggerContacts contacts_;  // trigger pairs between steps
};

}  // namespace engine
