/*
 * Each step integrates the bodies, re-sorts the colliders whose place may have changed, pushes
 * dynamic bodies out of static blockers, then collects trigger pairs and hands them to the contact
 * tracker. The stages must run in that order, since each reads positions or cached volumes that
 * the one before brought up to date. Registration, body changes, setting changes and transform
 * notices do no sorting themselves; they queue transforms in moved_, which the next gather drains.
 * The overlap and ray queries bypass the grid and scan the registered colliders directly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int kResolveIterations = 4;     // pushes per body and step (corners need two)
constexpr float kMinPenetration = 1e-6f;  // shallower overlaps count as resting contact

}  // namespace

// Components may outlive the world. Clearing their world_ makes a later OnDisable skip Unregister,
// and clearing the watcher stops transforms from notifying a dead object.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->bodyListSlot_ = -1;
    c->transform().SetWatcher(nullptr);
    statics_.Untrack(*c);
  }
  for (Rigidbody* b : bodies_)
    b->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  return scene.Require<PhysicsWorld>();
}

void PhysicsWorld::SetCellSize(float size) {
  // The negated comparison also rejects NaN, which a plain size <= 0 test would let through.
  if (!(size > 0.0f)) throw ArgumentOutOfRangeException("size");
  cellSize_ = size;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.worldIndex_ = colliders_.size();
  // The id survives Unregister, so a collider that is switched off and on again keeps its place in
  // the pair order.
  if (c.id_ == 0) c.id_ = nextColliderId_++;
  colliders_.push_back(&c);
  ++registeredOn_[&c.gameObject()];
  Transform& t = c.transform();
  collidersOn_[&t].push_back(&c);
  t.SetWatcher(this);
  moved_.push_back(&t);  // sorted in at the next step
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.world_ != this) return;
  contacts_.Drop(c);
  statics_.Untrack(c);
  RemoveBodyCollider(c);
  Transform* t = &c.transform();
  if (auto it = collidersOn_.find(t); it != collidersOn_.end()) {
    std::erase(it->second, &c);
    if (it->second.empty()) {
      // The last collider on this transform is gone, so its queued entries go too. moved_ then
      // holds only transforms that still carry registered colliders, and no pointer stays behind
      // when the object is freed.
      collidersOn_.erase(it);
      t->SetWatcher(nullptr);
      std::erase(moved_, t);
    }
  }
  // Constant-time removal: the last collider fills the gap and takes over its index. With five
  // colliders, removing slot 1 moves slot 4 into slot 1. If c is itself the last, it is written
  // over itself and popped.
  Collider* last = colliders_.back();
  colliders_[c.worldIndex_] = last;
  last->worldIndex_ = c.worldIndex_;
  colliders_.pop_back();
  c.world_ = nullptr;
  Forget(c.gameObject());
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.world_ == this) return;
  b.world_ = this;
  b.worldIndex_ = bodies_.size();
  bodies_.push_back(&b);
  bodyIndexStale_ = true;
  ++bodySerial_;
  ++registeredOn_[&b.gameObject()];
  BodyChanged(b);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (b.world_ != this) return;
  Rigidbody* last = bodies_.back();
  bodies_[b.worldIndex_] = last;
  last->worldIndex_ = b.worldIndex_;
  bodies_.pop_back();
  b.world_ = nullptr;
  bodyIndexStale_ = true;
  // Colliders cache the body they found together with this serial. Without the bump they could
  // keep returning a body that has left.
  ++bodySerial_;
  Forget(b.gameObject());
  BodyChanged(b);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  // Colliders elsewhere cannot belong to it: only those below it are looked at again.
  auto visit = [this](auto& self, Transform& t) -> void {
    // Unwatched transforms carry no registered colliders, so there is nothing on them to sort
    // again.
    if (t.watcher() == this) moved_.push_back(&t);
    for (Transform* child : t.children())
      self(self, *child);
  };
  visit(visit, body.transform());
}

void PhysicsWorld::TransformMoved(Transform& t) {
  moved_.push_back(&t);
}

void PhysicsWorld::ColliderChanged(Collider& c) {
  if (c.world_ == this) moved_.push_back(&c.transform());
}

// Keeps a collider in either the static grid or the body list, not both, by leaving one before
// joining the other. A collider being destroyed stays where it is, and the loops that use these
// lists skip it.
void PhysicsWorld::Classify(Collider& c) {
  if (c.IsDestroyRequested()) return;
  if (c.attachedRigidbody()) {
    statics_.Untrack(c);
    AddBodyCollider(c);
  } else {
    RemoveBodyCollider(c);
    statics_.Track(c);  // reads the volume, so the next move is told again
  }
}

void PhysicsWorld::AddBodyCollider(Collider& c) {
  if (c.bodyListSlot_ >= 0) return;
  c.bodyListSlot_ = static_cast<std::int64_t>(bodyColliders_.size());
  bodyColliders_.push_back(&c);
}

void PhysicsWorld::RemoveBodyCollider(Collider& c) {
  if (c.bodyListSlot_ < 0) return;
  Collider* last = bodyColliders_.back();
  bodyColliders_[static_cast<std::size_t>(c.bodyListSlot_)] = last;
  last->bodyListSlot_ = c.bodyListSlot_;
  bodyColliders_.pop_back();
  c.bodyListSlot_ = -1;
}

void PhysicsWorld::Forget(const GameObject& object) {
  // The count covers colliders and bodies together: an object with two colliders and a body starts
  // at 3, and its entry goes at the third call.
  if (auto it = registeredOn_.find(&object); it != registeredOn_.end() && --it->second <= 0)
    registeredOn_.erase(it);
}

Rigidbody* PhysicsWorld::BodyOn(const GameObject& object) const {
  if (bodyIndexStale_) {
    bodyByObject_.clear();
    // emplace keeps the first entry for a key, so with two bodies on one object the one earlier in
    // bodies_ is found.
    for (Rigidbody* b : bodies_)
      bodyByObject_.emplace(&b->gameObject(), b);
    bodyIndexStale_ = false;
  }
  auto it = bodyByObject_.find(&object);
  // A body being destroyed counts as absent, which lets attachedRigidbody carry on to a body
  // further up the hierarchy.
  if (it == bodyByObject_.end() || it->second->IsDestroyRequested()) return nullptr;
  return it->second;
}

void PhysicsWorld::ObjectDestroyed(GameObject& object) {
  // OnDisable has normally unregistered them already; this covers any that were not.
  if (!registeredOn_.contains(&object)) return;
  for (const auto& component : object.components()) {
    if (auto* c = dynamic_cast<Collider*>(component.get()))
      Unregister(*c);
    else if (auto* b = dynamic_cast<Rigidbody*>(component.get()))
      Unregister(*b);
  }
}

void PhysicsWorld::SceneUnloading() {
  contacts_.Clear();
}

// ---- the fixed step ----

void PhysicsWorld::FixedStep(float dt) {
  Integrate(dt);
  GatherProxies();
  ResolveBlockers();
  std::vector<TriggerContacts::Pair> pairs = FindTriggerPairs();
  moving_.clear();  // nothing of this step's scratch may be used once callbacks run
  contacts_.Update(std::move(pairs));
}

void PhysicsWorld::Integrate(float dt) {
  for (Rigidbody* b : bodies_)
    if (!b->IsDestroyRequested()) b->Integrate(gravity_, dt);
}

void PhysicsWorld::GatherProxies() {
  // Only colliders whose transform went stale (or that joined, or whose body may have changed)
  // are sorted again; a resting static collider costs nothing here.
  movedWork_.swap(moved_);
  // Entries are used only as lookup keys here. Transforms queued while this loop runs land in
  // moved_ and wait for the next gather, leaving the iteration undisturbed.
  for (Transform* t : movedWork_)
    if (auto it = collidersOn_.find(t); it != collidersOn_.end())
      for (Collider* c : it->second)
        Classify(*c);
  movedWork_.clear();
  moving_.clear();
  // Classify swap-removes from bodyColliders_, so these are set aside until the loop over that
  // list has ended.
  std::vector<Collider*> bodiless;  // their body is being destroyed: static from now on
  for (Collider* c : bodyColliders_) {
    if (c->IsDestroyRequested()) continue;
    if (Rigidbody* body = c->attachedRigidbody())
      moving_.push_back({c, body, c->bounds(), c->isTrigger()});
    else
      bodiless.push_back(c);
  }
  for (Collider* c : bodiless)
    Classify(*c);
  statics_.Commit(cellSize_);
  // Group each body's colliders, in a stable order.
  std::sort(moving_.begin(), moving_.end(), [](const Proxy& a, const Proxy& b) {
    // ResolveBlockers finds each body's colliders as one unbroken run, so the body must be the
    // first sort key.
    if (a.body->worldIndex_ != b.body->worldIndex_)
      return a.body->worldIndex_ < b.body->worldIndex_;
    return a.collider->id_ < b.collider->id_;
  });
}

void PhysicsWorld::ResolveBlockers() {
  for (std::size_t first = 0; first < moving_.size();) {
    // Finds the half-open run of one body: colliders of bodies A, A, B give [0, 2) and then [2,
    // 3).
    std::size_t last = first + 1;
    while (last < moving_.size() && moving_[last].body == moving_[first].body)
      ++last;
    if (!moving_[first].body->isKinematic()) ResolveBody(*moving_[first].body, first, last);
    first = last;
  }
  // Pushes have moved bodies, and with them any bodies parented below, so every box is read again.
  // bounds() also refreshes the cached shape_, which FindTriggerPairs reads directly.
  for (Proxy& p : moving_)
    p.box = p.collider->bounds();
}

void PhysicsWorld::ResolveBody(Rigidbody& body, std::size_t first, std::size_t last) {
  for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
    Penetration deepest;
    deepest.depth = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
      if (moving_[i].trigger) continue;
      Collider& c = *moving_[i].collider;
      // worldShape() must come before the query: it recomputes the volume after the last push and
      // advances the shapeSerial_ passed below.
      const Shape& shape = c.worldShape();
      const Bounds& box = c.bounds();
      statics_.Query(box, c.shapeSerial_, c.nearStatics_, [&](Collider& blocker) {
        if (blocker.isTrigger() || blocker.IsDestroyRequested()) return;
        if (auto pen = geometry::Penetrate(shape, blocker.shape_);
            pen && pen->depth > deepest.depth)
          deepest = *pen;
      });
    }
    if (deepest.depth <= kMinPenetration) return;
    const Vec3 push = body.Constrain(deepest.normal * deepest.depth);
    if (push == Vec3(0.0f)) return;  // frozen along the way out
    Transform& t = body.transform();
    t.SetPosition(t.position() + push);
    // A negative value means moving into the surface. Velocity (3, -5, 0) against normal (0, 1, 0)
    // gives -5, and subtracting that part leaves (3, 0, 0), so sliding is kept. Motion away from
    // the surface is untouched.
    const float into = glm::dot(body.velocity_, deepest.normal);
    if (into < 0.0f) body.velocity_ = body.Constrain(body.velocity_ - deepest.normal * into);
  }
}

std::vector<TriggerContacts::Pair> PhysicsWorld::FindTriggerPairs() {
  std::vector<TriggerContacts::Pair> pairs;
  // Body colliders against the static ones, through the grid.
  for (const Proxy& m : moving_) {
    statics_.Query(m.box, m.collider->shapeSerial_, m.collider->nearStatics_, [&](Collider& s) {
      if (!(m.trigger || s.isTrigger()) || s.IsDestroyRequested()) return;
      if (geometry::Overlap(m.collider->shape_, s.shape_)) pairs.push_back({m.collider, &s});
    });
  }
  // Body colliders among themselves: sweep along x (the order keeps its storage across steps).
  std::vector<std::size_t>& order = sweepOrder_;
  order.resize(moving_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return moving_[a].box.min().x < moving_[b].box.min().x;
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Proxy& a = moving_[order[i]];
    const float maxX = a.box.max().x;
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const Proxy& b = moving_[order[j]];
      // Boxes are sorted by lower x, so all later ones start at least as far right. If a ends at x
      // = 2, a box starting at 2.5 ends the scan, while one starting at exactly 2 is still tested
      // as touching.
      if (b.box.min().x > maxX) break;
      if (a.body == b.body || !(a.trigger || b.trigger) || !a.box.Intersects(b.box)) continue;
      if (geometry::Overlap(a.collider->shape_, b.collider->shape_))
        pairs.push_back({a.collider, b.collider});
    }
  }
  return pairs;
}

// ---- queries ----

template <class Fn>
void PhysicsWorld::ForEachOverlap(const Shape& query, bool includeTriggers, Fn&& fn) const {
  const Bounds box = query.bounds();
  for (Collider* c : colliders_) {
    if (c->IsDestroyRequested() || (!includeTriggers && c->isTrigger())) continue;
    // bounds() has to be evaluated first, as it refreshes the shape_ that Overlap then reads.
    if (c->bounds().Intersects(box) && geometry::Overlap(query, c->shape_)) fn(c);
  }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   bool includeTriggers) const {
  std::vector<Collider*> out;
  ForEachOverlap(Shape::Sphere(center, radius), includeTriggers,
                 [&](Collider* c) { out.push_back(c); });
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation,
                                                bool includeTriggers) const {
  const Vec3 axes[3] = {orientation * math::Right, orientation * math::Up,
                        orientation * math::Forward};
  std::vector<Collider*> out;
  ForEachOverlap(Shape::Box(center, axes, halfExtents), includeTriggers,
                 [&](Collider* c) { out.push_back(c); });
  return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, bool includeTriggers) const {
  // With a unit direction, distances are in world units: (0, 0, 10) and (0, 0, 1) give the same
  // hits.
  const Vec3 dir = math::SafeNormalize(direction);
  std::optional<RaycastHit> best;
  for (Collider* c : colliders_) {
    if (c->IsDestroyRequested() || (!includeTriggers && c->isTrigger())) continue;
    // The search shrinks to the nearest hit so far. After a hit at 8, later colliders are tested
    // only up to 8, so a new hit can replace best without comparing distances.
    const float limit = best ? best->distance : maxDistance;
    if (auto hit = geometry::Raycast(c->worldShape(), origin, dir, limit))
      best = RaycastHit{c, origin + dir * hit->distance, hit->normal, hit->distance};
  }
  return best;
}

}  // namespace engine
