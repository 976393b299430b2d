// RenderTestActors: the moving parts of the render-test scene — a humanoid that walks to where the
// finger touches the ground (through a NavAgent), two virtual cameras that blend when the camera
// button is pressed, and sounds on the buttons.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void AddRenderTestActors(engine::Scene& scene);

}  // namespace content
