/*
 * Maps a --scene name to what main needs to start it: the systems to install, the builder and the
 * headless frame count. FindScene searches the fixed table and refuses development scenes unless
 * they are allowed.
 */
#include "app/SceneCatalog.h"

#include <vector>

#include "content/common/GameSystems.h"
#include "content/dev/PanelPreview.h"
#include "content/dev/RenderTestScene.h"
#include "content/dev/SmokeScene.h"
#include "content/game/GameScene.h"
#include "content/run/RunFlightSandbox.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// The table is built on the first call and lives until the program ends, so the pointers FindScene
// returns stay valid. Entries are filled by position: swapping the two bools would still compile.
const std::vector<SceneEntry>& Catalog() {
  static const std::vector<SceneEntry> entries = {
      {"smoke", true, false, [](engine::Scene& s) { s.Emplace<engine::Input>(); },
       content::BuildSmokeScene, 90},
      {"render-test", true, false, content::InstallGameSystems, content::BuildRenderTestScene, 90},
      {"idle-settings-panel", true, true, content::InstallGameSystems,
       content::BuildSettingsPanelPreview, 300},
      {"run-sandbox", true, true, content::InstallGameSystems, content::BuildRunFlightSandbox, 300},
      // What a player gets: the game.
      {"", false, true, content::InstallGameSystems, content::BuildGameScene, 300},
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
