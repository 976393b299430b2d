// IdleSandbox: a scene with the idle field of the current stage and nothing else of the game
// flow — the game shell (tag "GameController", loading the master data from the scene's
// Resources and the saved progress through the preference repository), the idle controller
// (tag "IdleGameController") with every authored reference and template set, the idle panels
// (the balance and the settings button show; the start panel is built but never opened), and the
// character free to move at once. The goal tank takes oil from the start.
// `oiljet --development --scene idle-sandbox` shows it.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildIdleSandbox(engine::Scene& scene);

}  // namespace content
