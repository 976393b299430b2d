// The engine's smoke scene: a few objects that exercise the frame loop (behaviours, a routine,
// a repeating call, parenting) without any game code. `oiljet --scene smoke` runs it.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildSmokeScene(engine::Scene& scene);

}  // namespace content
