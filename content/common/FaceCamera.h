// FaceCamera: turns its object to the main camera's rotation every frame, so a world-space
// balloon reads upright and square-on. The idle camera keeps its angle while it follows, so the
// turn never lags behind visibly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace content {

class FaceCamera : public engine::Behaviour {
 protected:
  void Start() override { Face(); }
  void LateUpdate() override { Face(); }

 private:
  void Face();

  engine::Ref<engine::Camera> _camera;  // the main camera, looked up again only when it is gone
};

}  // namespace content
