// RunFlightSandbox: the run-phase flight alone, to look at and to tune — a long striped runway
// with a post every 50 m, the run character (the idle character's first look with its jetpack)
// tuned by RunTuning, a chase camera that rises less than the character, and
// RunSandboxPilot taking the Perfect tap and holding the jet. It flies jetpack grade 0 (100 m).
// `oiljet --development --scene run-sandbox` shows it.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildRunFlightSandbox(engine::Scene& scene);

}  // namespace content
