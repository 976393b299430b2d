// Transform: position, rotation and scale of a GameObject, relative to its parent. World values
// are derived lazily from a cached matrix that is marked stale when a local value or an ancestor
// changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

// Told when a watched transform's world pose goes stale (see Transform::SetWatcher): once per
// change between two reads of the pose, for the transform itself and each of its descendants.
class TransformWatcher {
 public:
  virtual void TransformMoved(Transform& transform) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform final : public Component {
 public:
  Transform() = default;

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // The direct child with this name, or a path "a/b/c" below this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& root();

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
  Vec3 lossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * math::Forward; }
  Vec3 right() const { return rotation() * math::Right; }
  Vec3 up() const { return rotation() * math::Up; }
  void SetForward(const Vec3& f) { SetRotation(math::LookRotation(f)); }

  const Mat4& localToWorldMatrix() const;
  // The inverse of localToWorldMatrix(), kept until the world matrix is next worked out.
  const Mat4& worldToLocalMatrix() const;

  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }  // unscaled
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;  // scaled, not translated
  Vec3 InverseTransformVector(const Vec3& v) const;

  void Translate(const Vec3& delta, bool worldSpace = false);
  void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
  // Turns so that +z points at the target, +y towards worldUp.
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = math::Up);
  void LookAt(const Transform& target, const Vec3& worldUp = math::Up) {
    LookAt(target.position(), worldUp);
  }

  // Grows on every change of this transform's world pose (its own or an ancestor's); lets systems
  // skip unchanged work. Reading it brings the cached world matrix up to date.
  unsigned version() const;
  // The one watcher told when this transform's world pose goes stale, or nullptr. It is told only
  // when the pose turns stale, so it must read the pose (or the version) to hear of the next one.
  void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
  TransformWatcher* watcher() const { return watcher_; }
  // Grows whenever any transform gets another parent, so structure caches know to look again.
  static std::uint64_t HierarchyVersion() { return hierarchyChanges_; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  Transform* parent_ = nullptr;       // non-owning; the scene keeps parent and children in step
  std::vector<Transform*> children_;  // in sibling order
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};      // cached local-to-world matrix
  mutable bool dirty_ = true;     // world_ is stale; if set, every descendant's is too
  mutable unsigned version_ = 0;  // the world matrix computation world_ came from
  // The inverse of world_, made on first use (mostly parents whose children are placed in world
  // space) and kept while `known`; working out world_ again drops it.
  struct Inverse {
    Mat4 matrix{1.0f};
    bool known = false;
  };
  mutable std::unique_ptr<Inverse> inverse_;
  mutable Quat worldRotation_{1, 0, 0, 0};  // rotation(), while rotationKnown_ and world_ is clean
  mutable bool rotationKnown_ = false;
  TransformWatcher* watcher_ = nullptr;               // told when the world pose goes stale
  static inline unsigned computations_ = 0;           // world matrices computed, ever
  static inline std::uint64_t hierarchyChanges_ = 0;  // parent changes of any transform, ever
};

}  // namespace engine
