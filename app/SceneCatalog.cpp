#include "app/SceneCatalog.h"

#include <vector>

#include "content/common/GameSystems.h"
#include "content/dev/RenderTestScene.h"
#include "content/dev/SmokeScene.h"
#include "content/idle/IdleSandbox.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

// Input, tweens, the renderer and the UI: what the engine's own test scenes draw with.
void InstallPresentation(engine::Scene& scene) {
  if (!scene.Get<engine::Input>()) scene.Emplace<engine::Input>();
  if (!scene.Get<engine::tween::TweenManager>()) scene.Emplace<engine::tween::TweenManager>(scene);
  if (!scene.Get<engine::AnimatorSystem>()) scene.Emplace<engine::AnimatorSystem>();
  if (!scene.Get<engine::CameraBrain>()) scene.Emplace<engine::CameraBrain>(scene);
  if (!scene.Get<engine::render::Renderer>()) scene.Emplace<engine::render::Renderer>(scene);
  if (!scene.Get<engine::ui::UiSystem>()) scene.Emplace<engine::ui::UiSystem>(scene);
}

const std::vector<SceneEntry>& Catalog() {
  static const std::vector<SceneEntry> entries = {
      {"smoke", true, false, [](engine::Scene& s) { s.Emplace<engine::Input>(); },
       content::BuildSmokeScene, 90},
      {"render-test", true, false, InstallPresentation, content::BuildRenderTestScene, 90},
      {"idle-sandbox", true, true, content::InstallGameSystems, content::BuildIdleSandbox, 300},
      // Until the stage flow exists, a player gets the idle field with its whole oil chain.
      {"", false, true, content::InstallGameSystems, content::BuildIdleSandbox, 300},
  };
  return entries;
}

}  // namespace

const SceneEntry* FindScene(const std::string& name, bool development, std::string& error) {
  for (const SceneEntry& e : Catalog()) {
    if (e.name != name) continue;
    if (e.developmentOnly && !development) {
      error = "'" + name + "' is a development scene; add --development";
      return nullptr;
    }
    return &e;
  }
  error = "unknown scene '" + name + "' (see --help)";
  return nullptr;
}

}  // namespace app
