#include "content/common/FaceCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace content {

void FaceCamera::Face() {
  // Finding the main camera walks the scene, so it is done once, not every frame.
  if (!_camera) _camera = engine::Camera::main(scene());
  const engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const engine::Quat wanted = camera->transform().rotation();
  // Only a turning camera costs a transform change; the idle camera keeps its angle.
  if (transform().rotation() != wanted) transform().SetRotation(wanted);
}

}  // namespace content
