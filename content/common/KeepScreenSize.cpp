#include "content/common/KeepScreenSize.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace content {

void KeepScreenSize::Start() {
  _authoredScale = transform().localScale();
  Fit();
}

void KeepScreenSize::Fit() {
  // Finding the main camera walks the scene, so it is done once, not every frame.
  if (!_camera) _camera = engine::Camera::main(scene());
  const engine::Camera* camera = _camera.Get();
  if (!camera || referenceDistance <= 0.0f) return;
  const float distance = glm::distance(camera->transform().position(), transform().position());
  const engine::Vec3 wanted = _authoredScale * std::max(1.0f, distance / referenceDistance);
  if (transform().localScale() != wanted) transform().SetLocalScale(wanted);
}

}  // namespace content
