// The render test scene: a lit ground with several kinds of shapes casting blob shadows, a
// looping confetti burst, chimney smoke, a fading box and a dissolving sphere, seen by a main
// camera, plus the UI test panel (texts at three sizes and a button) when it is built in.
// `oiljet --development --scene render-test` shows it.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildRenderTestScene(engine::Scene& scene);

}  // namespace content
