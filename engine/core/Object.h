// Object: the base of everything that lives in a scene, and Ref<T>, a reference that knows
// whether its target is still alive. Ownership is always unique (the scene owns objects, objects
// own components); every other reference is a Ref, so a destroyed target reads as null instead
// of dangling.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Errors.h"

namespace engine {

// Shared by an object and the Refs to it; expires when the object is freed.
struct LifeToken {};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The token whose expiry tells Refs that this object is gone.
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  // True from the moment Destroy was asked for (the object itself goes at the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

 protected:
  friend class Scene;
  friend class GameObject;
  bool destroyRequested_ = false;  // set by Destroy, before the deferred free

 private:
  std::shared_ptr<LifeToken> life_;  // expires with this object
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->Life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.Get()) {
    if (ptr_) life_ = static_cast<const Object*>(ptr_)->Life();
  }

  // The target, or nullptr when it was never set or has been destroyed.
  T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Access that throws MissingReferenceException instead of touching freed memory.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void Reset() { *this = Ref(); }

  // Cast to a derived or related type; null when the target is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p)
      throw MissingReferenceException("The object referenced has been destroyed or was never set.");
    return *p;
  }

  T* ptr_ = nullptr;               // valid only while life_ has not expired
  std::weak_ptr<LifeToken> life_;  // the target's life token
};

}  // namespace engine
