// CameraRegistry: the scene's cameras that can draw right now (enabled, on active objects). A
// Camera joins when it is enabled and leaves when it is disabled or destroyed, so finding the main
// camera looks at the few cameras there are instead of walking the scene every frame. Installed
// on demand as a scene service.
#pragma once

#include <vector>

namespace engine {

class Camera;
class Scene;

class CameraRegistry {
 public:
  // The scene's registry, installed on first use.
  static CameraRegistry& Of(Scene& scene);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  // The registered cameras, in the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // The first camera in scene order whose object is tagged "MainCamera", else the first camera
  // in scene order; cameras being destroyed do not count. Scene order is the order of
  // Scene::objects(), then the order of the components on one object.
  Camera* Main() const;

 private:
  std::vector<Camera*> cameras_;  // enabled, on active objects, in enable order
};

}  // namespace engine
