/*
 * Keeps a tree of local poses and works out world poses on demand. Setters store a local value and
 * call MarkDirty, which passes staleness down to the descendants; the next matrix read recomputes
 * the stale part of the parent chain from the top down. World-space setters convert their argument
 * through the parent and store a local value, so the local pose is the source of truth. The
 * matrix, its inverse and the world rotation are caches filled inside const methods.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeException("index");
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts the siblings without this one, since it is erased first: moving A to 2 in A, B,
// C leaves B, C, then inserts A at the end. A negative or too large index also means last.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
  sib.insert(sib.begin() + index, this);
}

// Walks one name per slash-separated part, among direct children. The first child that matches is
// taken with no backtracking, so a later sibling of the same name is not searched. An empty path
// returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  ++hierarchyChanges_;
  // From the back: a tree being freed unlinks its last children first (see Scene).
  auto& sib = parent_->children_;
  // std::next(it).base() is the forward iterator to the element the reverse iterator refers to;
  // plain base() would point one past it.
  if (auto it = std::find(sib.rbegin(), sib.rend(), this); it != sib.rend())
    sib.erase(std::next(it).base());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw InvalidOperationException("A transform cannot become a child of its own descendant.");
  Vec3 wp;
  Quat wr;
  Vec3 ws;
  // The world pose must be read before detaching, while the old parent chain still defines it.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  DetachFromParent();
  ++hierarchyChanges_;
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    if (parent) {
      Quat pr = parent->rotation();
      localRotation_ = glm::normalize(glm::inverse(pr) * wr);
      localPosition_ = parent->InverseTransformPoint(wp);
      Vec3 ps = parent->lossyScale();
      // Divides axis by axis: world scale 2 under a parent scale of 4 gives 0.5. A zero parent
      // axis gives 0 rather than a division by zero.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                     ps.z != 0 ? ws.z / ps.z : 0};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  MarkDirty();
  gameObject().RefreshActiveInHierarchy();
}

// Relies on a stale transform having stale descendants, so every change to a local value or parent
// must end here. The watcher hears of the first change after a matrix read, not of each one.
void Transform::MarkDirty() {
  if (dirty_) return;  // stale already, and so is every descendant
  dirty_ = true;
  if (watcher_) watcher_->TransformMoved(*this);
  for (Transform* c : children_)
    c->MarkDirty();
}

unsigned Transform::version() const {
  // A clean matrix has seen every change above it: a change marks every descendant stale.
  if (dirty_) localToWorldMatrix();
  return version_;
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  // Kept at unit length, which the matrix conversion expects, so repeated Rotate calls don't
  // accumulate drift.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Translation * rotation * scale, written out: the rotation's columns scaled, then the offset.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    const Mat4 local(Vec4(r[0] * localScale_.x, 0.0f), Vec4(r[1] * localScale_.y, 0.0f),
                     Vec4(r[2] * localScale_.z, 0.0f), Vec4(localPosition_, 1.0f));
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
    // A new number per recomputation lets a caller detect movement by comparing versions.
    version_ = ++computations_;
    rotationKnown_ = false;
    if (inverse_) inverse_->known = false;
  }
  return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
  // Must come before the check of known, because recomputing a stale world matrix is what
  // invalidates the inverse.
  const Mat4& world = localToWorldMatrix();
  if (!inverse_) inverse_ = std::make_unique<Inverse>();
  if (!inverse_->known) {
    inverse_->matrix = glm::inverse(world);
    inverse_->known = true;
  }
  return inverse_->matrix;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

Quat Transform::rotation() const {
  // Kept only while the world matrix is clean: a clean matrix has seen every change above it,
  // and the next time it is worked out the kept rotation goes with the old one.
  if (!dirty_ && rotationKnown_) return worldRotation_;
  Quat q = localRotation_;
  // Each ancestor multiplies on the left, giving grandparent * parent * local.
  for (const Transform* t = parent_; t; t = t->parent_)
    q = t->localRotation_ * q;
  if (!dirty_) {
    worldRotation_ = q;
    rotationKnown_ = true;
  }
  return q;
}

void Transform::SetRotation(const Quat& q) {
  // Solves parent * local = q for local.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

// A product per axis that takes no account of rotations between levels.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_)
    s *= t->localScale_;
  return s;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f));
}
// With w = 0 the translation drops out, while rotation and scale still apply.
Vec3 Transform::TransformVector(const Vec3& v) const {
  return Vec3(localToWorldMatrix() * Vec4(v, 0.0f));
}
Vec3 Transform::InverseTransformVector(const Vec3& v) const {
  return Vec3(worldToLocalMatrix() * Vec4(v, 0.0f));
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
  Quat r = math::Euler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  Vec3 d = worldTarget - position();
  // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
  // it was.
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(math::LookRotation(d, worldUp));
}

}  // namespace engine
