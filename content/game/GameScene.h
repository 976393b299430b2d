// GameScene: the scene a player plays — the game shell (saved progress, autosave, the phase of
// the stage), the idle controller with the field of the saved stage, every facility, shop and
// panel of the idle phase, and the cameras.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildGameScene(engine::Scene& scene);

}  // namespace content
