// GameSystems: installs the engine systems the game scene runs on — input, physics, tweens,
// animators, the camera brain, the 3D renderer and the UI — each only when it is not there yet,
// in the order the frame needs them (input is sampled before the UI routes the pointer; the
// camera brain moves the camera before world-space canvases follow their targets and before
// anything is drawn). The app adds Resources, Screen and the preference store itself.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void InstallGameSystems(engine::Scene& scene);

}  // namespace content
