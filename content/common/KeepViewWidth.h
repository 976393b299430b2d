// KeepViewWidth: widens a virtual camera's vertical field of view on screens narrower than the
// 9:16 the scene is framed for, so that a tall phone sees what a 9:16 screen sees across and more
// above and below, instead of losing the sides (the goal balloon at the field's edge). Applied
// when enabled and every frame, before the camera brain reads the camera; on 9:16 and wider
// screens the authored field of view stands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class VirtualCamera;
}

namespace content {

class KeepViewWidth : public engine::Behaviour {
 public:
  float narrowestAspect = 9.0f / 16.0f;  // width over height below which the view widens

  // The vertical field of view (degrees) that shows on a screen of aspect (width over height)
  // the width that authored degrees show at narrowestAspect.
  static float FieldOfViewFor(float authored, float aspect, float narrowestAspect);

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  // Sets the camera's field of view for the screen's current aspect.
  void Apply();

  engine::Ref<engine::VirtualCamera> _camera;  // the camera on this object
  float _authoredFieldOfView = 0.0f;           // vertical degrees as built
};

}  // namespace content
