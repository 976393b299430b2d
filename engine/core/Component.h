// Component: a part attached to a GameObject. Behaviour adds the per-frame and physics callbacks.
//
// Lifecycle of a component, in the order the scene calls it:
//   Awake      once, in the creation step (for a whole scene or prefab: after every object of it
//              was built, before any Start); deferred until the object is first active
//   OnEnable   on every activation while awake (the first included)
//   Start      once, before the first frame in which the component is active and enabled
//   FixedUpdate / Update / LateUpdate   while active and enabled (Behaviour only)
//   OnTriggerEnter / Stay / Exit        physics contacts (Behaviour only)
//   OnApplicationPause                  when the host pauses or resumes
//   OnDisable  on every deactivation, and before OnDestroy
//   OnDestroy  once, at the end of the frame in which it was destroyed (if it was awake)
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
class FieldSink;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  // Components with a switch (behaviours, colliders, renderers) honour it; Transform ignores it.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Active in the hierarchy and enabled.
  bool isActiveAndEnabled() const;

  // Shows a few of the component's main fields to a development tool (see FieldSink); the
  // default shows none.
  virtual void InspectFields(FieldSink& /*fields*/) {}

  // Lookups on the owning object. They need GameObject.h where they are used; a missing include
  // is a compile error here rather than a link error later.
  template <class T>
  T* GetComponent() const {
    return Owner<T>().template GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return Owner<T>().template GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    return Owner<T>().template GetComponentInParent<T>();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return Owner<T>().template GetComponentsInChildren<T>(includeInactive);
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  // The owner, typed so that using it waits until the lookup is instantiated.
  template <class T>
  const std::conditional_t<sizeof(T*) != 0, GameObject, T>& Owner() const {
    return *gameObject_;
  }

  GameObject* gameObject_ = nullptr;  // owner; outlives the component
  bool enabled_ = true;               // the component's own switch
  bool awake_ = false;                // Awake has run
  bool started_ = false;              // Start has run
  bool enabledNotified_ = false;      // OnEnable delivered without a matching OnDisable
  bool behaviour_ = false;            // a Behaviour (set at attach), for the frame passes
};

class Behaviour : public Component {
 public:
  // Where this behaviour's frame callbacks run among the others: lower first, 0 by default.
  // Read once, when it is attached.
  virtual int ExecutionOrder() const { return 0; }

  // The frame passes, as bits: which of them a behaviour has been found not to override.
  enum Pass : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

 protected:
  friend class Scene;
  // The scene's passes call only the behaviours that override these: the bodies here tell it
  // that this one does not, and it is not called again. An override never calls them.
  virtual void FixedUpdate() { inherited_ |= kFixedUpdate; }
  virtual void Update() { inherited_ |= kUpdate; }
  virtual void LateUpdate() { inherited_ |= kLateUpdate; }
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 public:
  // Physics calls these; they route exceptions like every other callback.
  void SendTriggerEnter(Collider& other);
  void SendTriggerStay(Collider& other);
  void SendTriggerExit(Collider& other);

 private:
  int executionOrder_ = 0;         // ExecutionOrder() as read at attach
  std::uint64_t attachOrder_ = 0;  // attach order within the scene, for equal execution orders
  unsigned inherited_ = 0;         // passes found not overridden (Pass bits)
  unsigned listed_ = 0;            // passes whose list holds this behaviour (Pass bits)
};

}  // namespace engine
