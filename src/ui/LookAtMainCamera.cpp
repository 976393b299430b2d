/*
 * Takes over the camera's rotation rather than aiming at its position, so labels lie parallel to
 * the view.
 */
#include "ui/LookAtMainCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace UI {

void LookAtMainCamera::LookAt() {
  if (const engine::Camera* camera = engine::Camera::main(scene()))
    transform().SetRotation(camera->transform().rotation());
}

}  // namespace UI
