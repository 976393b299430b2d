// oiljet: the game. Parses the command line, builds the scene and hands it to a host.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/dev/SmokeScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "oiljet: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }

  engine::Scene scene(options->seed);
  scene.Emplace<engine::Input>();
  engine::Log::Info(
      "oiljet: the game scene is not built yet; running the engine smoke scene headless");
  scene.Load("smoke", content::BuildSmokeScene);
  const int frames = options->frames >= 0 ? options->frames : 90;
  for (int i = 0; i < frames; ++i) {
    if (options->seconds >= 0 && scene.time().time() >= options->seconds) break;
    scene.Step(1.0f / 30.0f);
  }
  engine::Log::Info("oiljet: smoke scene ran {} frames to game time {:.2f} s",
                    scene.time().frameCount(), scene.time().time());
  return 0;
}
