/*
 * Assembles the idle stage in one pass: prefabs for the controller, the facilities under one
 * parent, the player and cameras, then the controller's references. The record called built
 * carries results from step to step and is also what the caller gets back. Order matters, because
 * later builders take objects made by earlier ones.
 */
#include "content/idle/IdleFieldBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ScreenFraming.h"
#include "content/common/ShapeKit.h"
#include "content/idle/ContributionSites.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/GoalTankBuilder.h"
#include "content/idle/GuideArrowBuilder.h"
#include "content/idle/ItemPrefabs.h"
#include "content/idle/OilJackBuilder.h"
#include "content/idle/PathToRunGameBuilder.h"
#include "content/idle/StageClearShowBuilder.h"
#include "content/idle/StageFieldBuilder.h"
#include "content/idle/TrashBinBuilder.h"
#include "content/idle/TutorialArrowsBuilder.h"
#include "content/ui/JetpackShopPanelBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "player/HumanAnimation.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "stage/PathToRunGame.h"
#include "ui/JetpackShopPanel.h"

namespace content {

namespace {

using engine::Vec3;

}  // namespace

IdleFieldObjects BuildIdleField(engine::Scene& scene, IdleGameController& idle,
                                const IdleFieldLayout& layout, const IdleFieldFraming& framing) {
  IdleFieldObjects built;
  // The controller is given its prefabs before any facility is built.
  idle.stageFieldPrefabs = StageFieldPrefabs(layout);
  idle.wheatPackagePrefab = CanisterPrefab(ItemType::Wheat);
  idle.flourPrefab = CanisterPrefab(ItemType::Flour);
  idle.unchiPrefab = WastePrefab();
  idle.activatedParticle = ActivatedParticlePrefab();
  idle.gradeUpParticle = GradeUpParticlePrefab();

  engine::GameObject& facilities = scene.CreateGameObject("Facilities");
  built.facilities = &facilities;
  built.oilJack = &BuildOilJack(facilities, layout.oilJack);
  built.oilChanger = BuildOilChanger(facilities, layout.oilChanger);
  built.goal = &BuildGoalTank(facilities, layout.goalTank);
  built.trashBox = &BuildTrashBin(facilities, layout.trashBin);
  // Takes the jack and the changer by reference, so both must exist by now.
  BuildContributionSites(facilities, *built.oilJack, *built.oilChanger.changer);

  built.jetpackShop = BuildJetpackShop(facilities, layout.jetpackDisplay, framing.jetpackShop);
  built.jetpack = built.jetpackShop.jetpack;

  // Anchored 2 units above the goal tank's position and switched off at once; the controller
  // receives it below as clearStageEffect.
  engine::GameObject& confetti =
      AddAnchor(facilities, "ClearStageEffect", layout.goalTank + Vec3(0, 2.0f, 0));
  AddConfetti(confetti);
  confetti.SetActive(false);

  // Must come before the camera rig, which takes the transform of the player's root.
  built.player = BuildPlayer(facilities, layout.playerStart);
  // The balloons keep off the character's models (not its stack, which they may overlap).
  for (Player* p = built.player.player;
       auto* model : {p->modelNormal1.Get(), p->modelNormal2.Get(), p->modelNormal3.Get()})
    if (model) ScreenFraming::Of(scene).AddSubject(model->gameObject());
  // The view point comes from the jetpack shop, so the shop has to be built before the cameras.
  built.cameraRig = BuildCameraRig(
      scene, built.player.root->transform(),
      {layout.fieldMin, layout.fieldMax, layout.hedgeThickness, built.jetpackShop.viewPoint},
      framing.cameras);
  built.camera = built.cameraRig.idleMainCamera;

  // Filled in before the builders further down are handed the controller, so they receive it with
  // these references set.
  idle.player = built.player.player;
  idle.playerMove = built.player.move;
  idle.oilJack = built.oilJack;
  idle.oilChanger = built.oilChanger.changer;
  idle.goalOilReceiver = built.goal;
  // The balloon belongs to the goal tank and is only passed on here.
  idle.salesGoalBalloon = built.goal->salesGoalBalloon;
  idle.jetpack = built.jetpack;
  idle.clearStageEffect = &confetti;
  idle.idleMainCamera = built.camera;
  idle.jetpackShopCamera = built.cameraRig.jetpackShopCamera;
  idle.jetpackShop = built.jetpackShop.shop;
  idle.jetpackShopPanel = &BuildJetpackShopPanel(scene);
  idle.pathToRunGame = &BuildPathToRunGame(facilities);
  // Gets the whole record, so it runs once the facilities, player and cameras are in it.
  BuildTutorialArrows(facilities, idle, built);
  BuildStageClearShow(scene, idle, *built.cameraRig.stageClearCamera);
  // The guide keeps the controller and looks up its places while drawing, most of them from the
  // tutorial's arrows.
  BuildGuideArrow(scene, idle);
  return built;
}

}  // namespace content
