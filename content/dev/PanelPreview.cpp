#include "content/dev/PanelPreview.h"

#include "content/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "stage/IdleGameController.h"
#include "ui/ConfigPanel.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"

namespace content {

namespace {

void BuildPreview(engine::Scene& scene, PanelPreview::Panel panel) {
  BuildGameScene(scene);
  scene.CreateGameObject("PanelPreview").AddComponent<PanelPreview>().panel = panel;
}

}  // namespace

void PanelPreview::Start() {
  IdleGameController* idle = IdleGameController::Instance();
  if (!idle) return;
  if (panel == Panel::Start) {
    if (auto* start = idle->gameStartPanel.Get()) start->Open(nullptr);
    if (auto* hint = idle->idleTutorialPanel.Get()) hint->ShowGrowJetpackLevelText();
  } else if (auto* config = scene().FindObjectOfType<UI::ConfigPanel>(true)) {
    config->gameObject().SetActive(true);
  }
}

void BuildStartPanelPreview(engine::Scene& scene) {
  BuildPreview(scene, PanelPreview::Panel::Start);
}

void BuildSettingsPanelPreview(engine::Scene& scene) {
  BuildPreview(scene, PanelPreview::Panel::Settings);
}

}  // namespace content
