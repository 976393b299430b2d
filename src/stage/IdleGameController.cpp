/*
 * Drives the idle phase from the start panel to the run phase through callbacks, a per-frame check
 * and timed routines. Start sets the goal and switches the stick off; closing the panel frees it,
 * at times after a camera detour to the jetpack shop. Update then checks the remaining item counts
 * and calls ClearStage, which saves the next phase, starts the pour and the walk, and leads to
 * OnReachRunPhase. The panel-closed and stage-cleared marks keep these steps in order. Scene
 * references may be unset, so they are tested before use, and again in callbacks that run later.
 */
#include "stage/IdleGameController.h"

#include "data/ItemTypeExtension.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/CameraController.h"
#include "game/Game.h"
#include "game/Helper.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/FactoryController.h"
#include "production/GoalOilReceiver.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "sound/Sound.h"
#include "stage/PathToRunGame.h"
#include "stage/Tutorial.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"
#include "ui/SalesGoalBalloon.h"

namespace tw = engine::tween;

IdleGameController* IdleGameController::Instance() {
  return dynamic_cast<IdleGameController*>(IdleGameRegistry::Instance());
}

void IdleGameController::Awake() {
  IdleGameRegistry::Awake();
  _tutorial = GetComponent<Tutorial>();
}

bool IdleGameController::TutorialAllowsGoal() const {
  // The goal tank opens when the tutorial allows it; a stage flow without one leaves it open.
  const Tutorial* tutorial = _tutorial.Get();
  return !tutorial || tutorial->IsCompleted() || tutorial->CanPutItemsToGoal();
}

void IdleGameController::AdvanceTime(float deltaTime) {
  OilFactory* machines[] = {GetOilJack(), GetOilChanger()};
  for (OilFactory* machine : machines)
    if (machine && machine->factoryController)
      machine->factoryController->ForceAdvanceTime(deltaTime);
}

void IdleGameController::Start() {
  InitializeSalesGoal();
  UpdateDisplayCounts();
  // The stick stays off until OnCloseStartPanel; in a phase other than Idle no panel opens here to
  // release it.
  if (playerMove) playerMove->SetInputEnabled(false);
  if (Game::Phase() == GamePhase::Idle) {
    if (gameStartPanel) gameStartPanel->Open([this] { OnCloseStartPanel(); });
    if (idleMainCamera) CameraController::SwitchTo(*idleMainCamera);
    CameraController::SetUpdateMethod(engine::CameraBrain::UpdateMethod::SmartUpdate);
  }
  if (clearStageEffect) clearStageEffect->SetActive(false);
}

void IdleGameController::InitializeSalesGoal() {
  // Built from what remains at this moment. Update aggregates afresh each frame instead of reading
  // this goal.
  _salesGoal.emplace(AggregateRemainingRequiredItemCounts());
  if (auto* balloon = GetSalesGoalBalloon()) balloon->Show(2);
  UpdateDisplayCounts();
}

void IdleGameController::OnCloseStartPanel() {
  MarkStartPanelClosed();
  if (playerMove) playerMove->SetInputEnabled(true);
  // Handed to ShowJetpackShop, which switches the stick off again. It holds its own reference and
  // tests it, since it runs only when the camera is back.
  auto freeTheStick = [move = playerMove] {
    if (move) move->SetInputEnabled(true);
  };
  auto& store = Store::PermanentStore::Instance();
  JetpackShop* shop = jetpackShop.Get();
  // At grade 0 the hint has no timer and stays until the shop's OnBeforeFocus. Returning here
  // keeps the timed reminder below from starting a second camera move and hiding it early.
  if (store.player.jetpackGrade == 0 && shop && shop->CanChargeMoney()) {
    ShowJetpackShop(freeTheStick);
    shop->OnBeforeFocus.Subscribe(*this, [this] { HideJetpackShopHint(); });
    return;
  }
  // ClearStage sets this flag when the shop could still take money; resetting it below makes the
  // reminder show once.
  if (store.forgotToUpgradeJetpack) {
    ShowJetpackShop(freeTheStick);
    // The four seconds count from the start of the camera move, not from its return.
    scene().scheduler().StartRoutine(
        *this,
        Helper::DelayCoroutine(ForgottenUpgradeHintSeconds, [this] { HideJetpackShopHint(); }));
    store.forgotToUpgradeJetpack = false;
  }
  if (shop) shop->OnBeforeFocus.Subscribe(*this, [this] { HideJetpackShopHint(); });
}

void IdleGameController::ShowJetpackShop(std::function<void()> onEnd) {
  if (playerMove) playerMove->SetInputEnabled(false);
  // Without a shop onEnd must run at once, or the stick switched off above would stay off.
  if (jetpackShop)
    CameraController::TemporarilyFocusTo(jetpackShop->transform(), JetpackShopFocusSeconds, nullptr,
                                         std::move(onEnd));
  else if (onEnd)
    onEnd();
  if (Tutorial* tutorial = _tutorial.Get()) tutorial->ShowJetpackShopInstruction();
  if (idleTutorialPanel) idleTutorialPanel->ShowGrowJetpackLevelText();
}

void IdleGameController::HideJetpackShopHint() {
  if (Tutorial* tutorial = _tutorial.Get()) tutorial->HideJetpackShopInstruction();
  if (idleTutorialPanel) idleTutorialPanel->HideAllText();
}

void IdleGameController::Update() {
  if (StageIsCleared()) return;
  // A goal met by the saved record waits for the start panel: cleared under it, the walk and the
  // run phase would play behind a panel that still asks to start.
  if (gameStartPanel && !StartPanelIsClosed()) return;
  // The stage clears on its oil; donuts still to sell (a development goal) do not hold it up.
  for (const auto& [type, count] : AggregateRemainingRequiredItemCounts())
    if (count >= 1 && !ItemTypeExtension::IsDonut(type)) return;
  // Reached when no count except donuts is 1 or more: oil 0 with donuts 5 clears, oil 1 does not.
  // An empty list clears too.
  ClearStage();
}

void IdleGameController::ClearStage() {
  if (StageIsCleared()) return;
  // Marked before anything else, so later frames and repeated calls return early.
  MarkStageCleared();
  if (playerMove) playerMove->SetInputEnabled(false);
  Jetpack* jetpack = GetJetpack();
  if (player) player->GetOffVehicle();
  // The character walks the path through the goal gate; a scene without a path sets off from
  // where the character stands once the jetpack is on its back.
  const bool walks = player && pathToRunGame;
  if (walks)
    pathToRunGame->MovePlayer(
        *player, [this] { OnReachRunPhase(); }, 0);
  // Both pours start together, and the routine below waits the same PourSeconds, so the jetpack
  // goes onto the back as they end.
  if (player && jetpack) player->PutOilInJetpack(*jetpack, PourSeconds);
  if (goalOilReceiver && jetpack) goalOilReceiver->PutOilInJetpack(*jetpack, PourSeconds);
  engine::Ref<Jetpack> worn(jetpack);
  scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(PourSeconds, [this, worn, walks] {
    if (player && worn) player->CarryJetpack(*worn);
    // Uses the choice made at the clear, so either the path or this timer leads to the run phase,
    // not both.
    if (!walks) OnReachRunPhase();
  }));
  auto& store = Store::PermanentStore::Instance();
  store.forgotToUpgradeJetpack = jetpackShop && jetpackShop->CanChargeMoney();
  store.nextGamePhase = GamePhase::Run;
  // Both fields are set before this save, so quitting during the walk leaves a record that already
  // says Run.
  store.Save(true);
  if (clearStageEffect) clearStageEffect->SetActive(true);
  Sound::PlaySE(SE::Confetti, false, false);
  // Only the text goes: the tutorial's arrows stay as they are.
  if (idleTutorialPanel) idleTutorialPanel->HideAllText();
}

void IdleGameController::OnReachRunPhase() {
  if (Game* game = Game::Instance()) game->InitializeRunGame();
  if (!player) return;
  engine::Transform& body = player->transform();
  engine::Ref<Player> character(player);
  // The target is the body's own position plus Forward, so the turn ends facing Forward wherever
  // the walk stopped.
  auto turn = tw::DOLookAt(body, body.position() + engine::math::Forward, 0.2f)
                  .SetEase(tw::Ease::InOutSine)
                  .OnComplete([character] {
                    if (character) character->PlayStandbyMotion();
                  });
  auto sequence = tw::MakeSequence(scene());
  sequence.Append(turn)
      .Join(tw::DOScale(body, 0.7f / 3.0f, 1.25f).SetEase(tw::Ease::OutQuad))
      .SetLink(player->gameObject())
      .OnComplete([character] {
        if (!character) return;
        // The animator state is read and handed over before the character is switched off; the run
        // starts last.
        const engine::AnimatorStateInfo state = character->GetAnimatorState();
        Game* game = Game::Instance();
        if (game) game->InitializeRunGamePlayer(state);
        character->gameObject().SetActive(false);
        if (game) game->StartRunGame();
      });
}
