// KeepScreenSize: grows its object with its distance from the main camera beyond a reference
// distance, so a world-space label seen from far away still reads at the size it has up close.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace content {

class KeepScreenSize : public engine::Behaviour {
 public:
  float referenceDistance = 25.0f;  // up to this distance the object keeps its authored size

 protected:
  void Start() override;
  void LateUpdate() override { Fit(); }

 private:
  void Fit();

  engine::Vec3 _authoredScale{1.0f};    // the local scale at the start
  engine::Ref<engine::Camera> _camera;  // the main camera, looked up again only when it is gone
};

}  // namespace content
