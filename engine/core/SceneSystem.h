// SceneSystem: an engine module that takes part in the frame (physics, tweens, the camera brain,
// rendering). The scene calls its hooks at fixed points of the frame; see Scene.h.
#pragma once

namespace engine {

class Scene;
class GameObject;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Before anything else in a frame: sample input.
  virtual void BeforeFrame() {}
  // After the FixedUpdate callbacks of one fixed step: integrate, then report trigger contacts.
  virtual void FixedStep(float /*dt*/) {}
  // After Update and the scheduler: advance tweens.
  virtual void AfterUpdate() {}
  // After LateUpdate: cameras follow what moved.
  virtual void AfterLateUpdate() {}
  // Draws into the current framebuffer; the host calls it after Step, in installation order.
  virtual void Render(int /*framebufferWidth*/, int /*framebufferHeight*/) {}
  // The GL context is about to go: free what was made in it (buffers, textures, shaders).
  virtual void ReleaseGpuResources() {}
  // An object is about to be freed (end of frame).
  virtual void ObjectDestroyed(GameObject& /*object*/) {}
  // The scene is about to be rebuilt; drop what belongs to the old one.
  virtual void SceneUnloading() {}
};

}  // namespace engine
