/*
 * Keeps raw pointers to a scene's cameras and picks the main one by a linear scan. The list stays
 * in registration order, so Main compares scene order itself on each call and caches nothing.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// The camera's place among its object's components.
size_t ComponentIndex(const Camera& camera) {
  const auto& components = camera.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &camera) return i;
  return components.size();
}

// a comes before b in scene order.
bool Earlier(const Camera& a, const Camera& b) {
  const std::uint64_t oa = a.gameObject().sceneOrder(), ob = b.gameObject().sceneOrder();
  // Equal numbers mean both cameras sit on one object, so component position decides.
  if (oa != ob) return oa < ob;
  return ComponentIndex(a) < ComponentIndex(b);
}

}  // namespace

CameraRegistry& CameraRegistry::Of(Scene& scene) {
  return scene.GetOrEmplace<CameraRegistry>();
}

void CameraRegistry::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
  std::erase(cameras_, &camera);
}

Camera* CameraRegistry::Main() const {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* c : cameras_) {
    if (c->IsDestroyRequested()) continue;
    // With untagged A at order 2 and tagged B and C at 7 and 5, first ends as A and tagged as C,
    // so C is returned.
    if (c->gameObject().CompareTag("MainCamera") && (!tagged || Earlier(*c, *tagged))) tagged = c;
    if (!first || Earlier(*c, *first)) first = c;
  }
  return tagged ? tagged : first;
}

}  // namespace engine
