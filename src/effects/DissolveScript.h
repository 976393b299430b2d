// DissolveScript: dissolves the meshes under its object over time. At start every renderer's own
// materials get the dissolve shader with "_Dissolve" at startDissolveValue; LaunchDissolve moves
// it to endDissolveValue over `delay` seconds of game time (and plays the particle system under
// the object, if any).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class DissolveScript : public engine::Behaviour {
 public:
  // The shader property driven.
  static constexpr const char* DissolveProperty = "_Dissolve";

  float startDissolveValue = 0.0f;  // "_Dissolve" before the launch
  float endDissolveValue = 1.0f;    // "_Dissolve" when the dissolve is over
  float delay = 1.0f;               // seconds from launch to the end value

  std::vector<engine::Ref<engine::MeshRenderer>> skin;  // the mesh renderers under the object
  engine::Ref<engine::ParticleSystem> particles;        // played at launch; may be none
  float time = 0.0f;                                    // seconds since the launch
  bool action = false;                                  // the dissolve is running

  // Starts the dissolve from the start value.
  void LaunchDissolve();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetDissolve(float value);
};
