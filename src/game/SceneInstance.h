// SceneInstance: the cache behind a tag-found controller's static Instance(), kept on the scene
// (a scene service per controller type) so that each scene finds its own controller and a new
// scene starts with an empty cache.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

template <class T>
class SceneInstance {
 public:
  // The cache of scene.
  static engine::Ref<T>& Of(engine::Scene& scene) {
    return scene.GetOrEmplace<SceneInstance>()._ref;
  }
  // The cached T of scene; when empty, the T on the object tagged tag, cached.
  static T* Find(engine::Scene& scene, const char* tag) {
    engine::Ref<T>& ref = Of(scene);
    if (!ref)
      if (engine::GameObject* object = scene.FindWithTag(tag)) ref = object->GetComponent<T>();
    return ref.Get();
  }
  // As Find, in the active scene; null when there is none.
  static T* FindActive(const char* tag) {
    engine::Scene* scene = engine::Scene::Active();
    return scene ? Find(*scene, tag) : nullptr;
  }

 private:
  engine::Ref<T> _ref;  // the controller, while it exists
};
