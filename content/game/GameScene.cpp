#include "content/game/GameScene.h"

#include "content/debug/DebugMenuBuilder.h"
#include "content/donuts/DonutChainBuilder.h"
#include "content/donuts/DonutPrefabs.h"
#include "content/idle/IdleFieldBuilder.h"
#include "content/publishing/PublishingBuilder.h"
#include "content/run/RunPhaseBuilder.h"
#include "content/ui/IdlePanels.h"
#include "engine/core/Scene.h"
#include "game/FpsCounter.h"
#include "game/Game.h"
#include "sales/DonutChain.h"
#include "stage/IdleGameController.h"

namespace content {

void BuildGameScene(engine::Scene& scene) {
  // The game shell first: its creation step loads the saved stage the idle controller reads.
  auto& gameObject = scene.CreateGameObject("Game");
  gameObject.SetTag(Game::Tag);
  auto& game = gameObject.AddComponent<Game>();
  game.fpsCounter =
      &scene.CreateGameObject("FpsCounter", &gameObject.transform()).AddComponent<FpsCounter>();

  auto& idleObject = scene.CreateGameObject("IdleGameController");
  idleObject.SetTag(IdleGameController::Tag);
  auto& idle = idleObject.AddComponent<IdleGameController>();
  game.idleGameController = &idle;
  // With the donut chain switched on (a development game), the field takes in its annex and
  // the chain is built on it.
  const bool donutChain = DonutChain::IsSwitchedOn(scene);
  const IdleFieldLayout layout = donutChain ? WithDonutChainAnnex({}) : IdleFieldLayout{};
  const IdleFieldObjects field = BuildIdleField(scene, idle, layout);
  InstallDonutPrefabs(idle);
  if (donutChain) BuildDonutChain(scene, *field.facilities, idle, layout);
  BuildIdlePanels(scene, idle, game);
  // The run phase, built inactive beside the idle field; the game shell enters it.
  BuildRunPhase(scene, game);
  // The development build's debug tools; a release run removes them at start.
  BuildDebugMenu(scene);
  // The ads, attribution and analytics; the stage hooks report to them.
  BuildPublishing(scene);
}

}  // namespace content
