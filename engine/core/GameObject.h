// GameObject: a named, tagged node of the scene that owns its components. Its Transform is always
// its first component. Objects are created and owned by the Scene; refer to them with Ref<>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Prefab;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  // The object's place in its scene's order (Scene::objects()): earlier objects have lower
  // numbers, so lists kept elsewhere can follow scene order without walking the scene.
  std::uint64_t sceneOrder() const { return sceneOrder_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activates or deactivates this object; descendants follow (OnEnable / OnDisable as they change).
  void SetActive(bool value);

  // Adds a component. On a live, active object it is awake and enabled at once; while a scene or
  // prefab is being built, that waits for the creation step.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The behaviours among them, in the same order (those being destroyed until they are freed).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  // The template that built this object, if any; copies of it come from the same template.
  const std::shared_ptr<const Prefab>& sourcePrefab() const { return sourcePrefab_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  // Brings the cached hierarchy state up to date after SetActive or a parent change.
  void RefreshActiveInHierarchy();

  Scene* scene_;                                        // owner of this object
  std::uint64_t sceneOrder_ = 0;                        // creation number within the scene
  std::string name_;                                    // shown in logs and found by name
  std::string tag_ = "Untagged";                        // looked up by FindWithTag
  int layer_ = 0;                                       // free for the game's use
  bool activeSelf_ = true;                              // the object's own switch
  bool activeInHierarchy_ = true;                       // own switch and every ancestor's
  bool persistent_ = false;                             // survives scene loads
  Transform* transform_ = nullptr;                      // components_[0]
  std::vector<std::unique_ptr<Component>> components_;  // in the order added
  std::vector<Behaviour*> behaviours_;                  // the behaviours of components_
  std::shared_ptr<const Prefab> sourcePrefab_;          // set by Instantiate
};

// ---- template definitions that need both classes --------------------------------------------

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](auto& self, const GameObject& go) -> void {
    if (!includeInactive && !go.activeInHierarchy_) return;
    for (T* t : go.GetComponents<T>())
      out.push_back(t);
    for (Transform* child : go.transform_->children())
      self(self, child->gameObject());
  };
  visit(visit, *this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
