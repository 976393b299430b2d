// SceneSystem: an engine module that takes part in the frame (physics, tweens, the camera brain,
// rendering). The scene calls its hooks at fixed points of the frame; see Scene.h.
#pragma once

namespace engine {

class Scene;
class GameObject;

// Where a system runs among the others in each hook of the frame: lower first, equal orders in
// installation order.
namespace SystemOrder {
inline constexpr int Input = -100;   // samples the pointer before anyone reads it
inline constexpr int Default = 0;    // the UI's pointer routing, physics, tweens, cameras
inline constexpr int Overlay = 100;  // as a RenderOrder: drawn over the world (the UI)
}  // namespace SystemOrder

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // See SystemOrder; read once, when the system is installed. Orders every hook but Render.
  virtual int Order() const { return SystemOrder::Default; }
  // The order of Render among the systems, likewise.
  virtual int RenderOrder() const { return SystemOrder::Default; }
  // The system was installed on this scene (Scene::Emplace calls it once, right after joining it
  // to the frame), so a system needs no constructor argument to know its scene.
  virtual void Installed(Scene& /*scene*/) {}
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
  // The host paused or resumed the application (Scene::SendApplicationPause), before the
  // behaviours hear it.
  virtual void ApplicationPaused(bool /*paused*/) {}
};

}  // namespace engine
