// GameScene: the scene a player plays — the game shell (saved progress, autosave, the phase of
// the stage), the idle controller with the field of the saved stage, every facility, shop and
// panel of the idle phase, the cameras, the path out through the goal gate, and the run phase
// (its controller, a jump field per stage, the run character, cameras, props and panels).
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildGameScene(engine::Scene& scene);

}  // namespace content
