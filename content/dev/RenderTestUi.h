// The UI half of the render test scene: a screen-space canvas with texts at three sizes (one
// with a rich-text size tag), a row of the procedural icons, a button that counts its clicks and
// changes colour, a slider with its value label and a toggle. Installs the UI system when the
// scene has none (after Input and the 3D renderer, which the caller installs first).
#pragma once

namespace engine {
class Scene;
}

namespace content {

void AddRenderTestUi(engine::Scene& scene);

}  // namespace content
