/*
 * Builds the normal game scene first, then adds one object whose Start finds the settings panel,
 * even if it is inactive, and activates it.
 */
#include "content/dev/PanelPreview.h"

#include "content/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/ConfigPanel.h"

namespace content {

void PanelPreview::Start() {
  if (auto* config = scene().FindObjectOfType<UI::ConfigPanel>(true))
    config->gameObject().SetActive(true);
}

void BuildSettingsPanelPreview(engine::Scene& scene) {
  BuildGameScene(scene);
  scene.CreateGameObject("PanelPreview").AddComponent<PanelPreview>();
}

}  // namespace content
