// UI::LookAtMainCamera: turns a world-space label to the main camera's rotation when it first
// starts and each time it is enabled — a one-off alignment for labels under a camera that keeps
// its angle, with no work per frame.
#pragma once

#include "engine/core/Component.h"

namespace UI {

class LookAtMainCamera : public engine::Behaviour {
 protected:
  void OnEnable() override { LookAt(); }
  void Start() override { LookAt(); }

 private:
  // Copies the main camera's world rotation, when there is a main camera.
  void LookAt();
};

}  // namespace UI
