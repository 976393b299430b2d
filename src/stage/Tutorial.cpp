/*
 * Advances a step counter from the saved statistics, moving an arrow and sometimes the camera as
 * the player carries oil from jack to changer to goal. Update checks the conditions every frame.
 * Since they rest on saved totals, a restarted game catches up through several steps in one pass.
 * IdleGameController reads the two resulting flags to decide whether the goal accepts items.
 */
#include "stage/Tutorial.h"

#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "game/CameraController.h"
#include "game/Game.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"

void Tutorial::Start() {
  _idleGame = IdleGameController::Instance();
  HideAllInstructions();
  _stageIndex = Store::PermanentStore::Instance().stageIndex;
  _isFirstFrame = true;
}

void Tutorial::Update() {
  // The first check may advance steps and arrows but moves no camera.
  UpdateStep(!_isFirstFrame);
  _isFirstFrame = false;
}

void Tutorial::UpdateStep(bool withFocus) {
  if (Game::Phase() != GamePhase::Idle) return;
  const Store::PermanentStore& store = Store::PermanentStore::Instance();
  const Store::Stats& stats = store.stats;
  // The steps are only for stage index 0 before any completed jump; otherwise both flags are set
  // at once and the goal is open.
  if (_stageIndex != 0 || stats.jumpCompleteCountTotal != 0) {
    _isCompleted = true;
    _canPutItemsToGoal = true;
    return;
  }
  IdleGameController* idle = _idleGame.Get();
  const bool panelClosed = idle && idle->StartPanelIsClosed();

  // The place the camera shows, when a step asks for one: the last step reached wins, so a frame
  // that passes several steps (a restart mid-way) makes one camera move rather than several
  // overlapping ones, each of which would return to the focus camera of the one before.
  engine::Transform* focusTarget = nullptr;
  float focusSeconds = 0.0f;
  auto focus = [&](const engine::Component* facility, float seconds) {
    // A missing facility also clears a target chosen by an earlier step, so no camera move
    // follows.
    focusTarget = facility ? &facility->transform() : nullptr;
    focusSeconds = seconds;
  };

  // The step tests let the counter only rise, so each instruction is given once. With oil already
  // taken, this step is skipped and the next one goes straight from 0 to 2.
  if (_step <= 0 && panelClosed && stats.getOil01CountTotal == 0) {
    _step = 1;
    ShowOilJackInstruction();
    focus(idle->GetOilJack(), FocusSeconds);
  }
  if (_step < 2 && panelClosed && stats.getOil01CountTotal > 0) {
    _step = 2;
    ShowOilChangerSourcesInstruction();
    focus(idle->GetOilChanger(), FocusSeconds);
  }
  if (_step < 3 && panelClosed && stats.putToOilChangerCountTotal > 0) {
    _step = 3;
    HideAllInstructions();
    focus(idle->GetOilChanger(), ProcessingFocusSeconds());
  }
  // Looks at the stock present now, not a total. It asks for no focus, so a target set by step 3
  // in the same pass remains.
  if (_step < 4 && panelClosed && store.oilChanger.stock.distributions > 0) {
    _step = 4;
    ShowOilChangerDistributionsInstruction();
  }
  if (_step < 5 && panelClosed && stats.getOil02CountTotal > 0) {
    _step = 5;
    ShowGoalOilReceiverInstruction();
    focus(idle->GetGoalOilReceiver(), FocusSeconds);
  }
  // The goal opens at step 5, ahead of the first delivery, because step 6 needs an item to have
  // been put there.
  if (_step >= 5) _canPutItemsToGoal = true;
  // The panel is not consulted here; a recorded delivery is enough to finish.
  if (_step < 6 && stats.putToGoalOilReceiverCountTotal > 0) {
    _step = 6;
    HideAllInstructions();
  }
  if (_step >= 6) _isCompleted = true;

  if (withFocus && focusTarget) TemporarilyFocusOn(*focusTarget, focusSeconds);
}

float Tutorial::ProcessingFocusSeconds() {
  const float* perMinute =
      TableLookup::ClampedRow(MasterData::OilChangerProcessCountPerMinOfGrade(),
                              Store::PermanentStore::Instance().oilChanger.grade);
  // Converts a rate to seconds per item: 30 a minute gives 60 / 30 = 2 s. A missing row or a rate
  // of 0 gives 0 and avoids the division, leaving just the extra seconds.
  const float processing = perMinute && *perMinute > 0.0f ? 60.0f / *perMinute : 0.0f;
  return processing + ProcessingFocusExtraSeconds;
}

void Tutorial::TemporarilyFocusOn(engine::Transform& target, float duration) {
  // A stage flow without cameras (a test of the steps alone) only moves on through the steps.
  if (!CameraController::Instance()) return;
  IdleGameController* idle = _idleGame.Get();
  // The callback keeps this reference rather than the tutorial, and tests it again when the camera
  // returns and the stick is freed.
  engine::Ref<PlayerMove> move = idle ? idle->GetPlayerMove() : nullptr;
  if (PlayerMove* m = move.Get()) m->SetInputEnabled(false);
  CameraController::TemporarilyFocusTo(target, duration, nullptr, [move] {
    if (PlayerMove* m = move.Get()) m->SetInputEnabled(true);
  });
}

void Tutorial::ShowJetpackShopInstruction() {
  if (engine::GameObject* arrow = jetpackShopArrow.Get()) arrow->SetActive(true);
}

void Tutorial::HideJetpackShopInstruction() {
  if (engine::GameObject* arrow = jetpackShopArrow.Get()) arrow->SetActive(false);
}

void Tutorial::ShowOilJackInstruction() {
  ShowOnly(oilJackArrow);
}
void Tutorial::ShowOilChangerSourcesInstruction() {
  ShowOnly(oilChangerSourcesArrow);
}
void Tutorial::ShowOilChangerDistributionsInstruction() {
  ShowOnly(oilChangerDistributionsArrow);
}
void Tutorial::ShowGoalOilReceiverInstruction() {
  ShowOnly(goalOilReceiverArrow);
}

void Tutorial::HideAllInstructions() {
  // Includes the jetpack shop's arrow, so moving on to a step with its own arrow also removes that
  // hint.
  for (const engine::Ref<engine::GameObject>* arrow :
       {&oilJackArrow, &oilChangerSourcesArrow, &oilChangerDistributionsArrow,
        &goalOilReceiverArrow, &jetpackShopArrow})
    if (engine::GameObject* go = arrow->Get()) go->SetActive(false);
}

void Tutorial::ShowOnly(const engine::Ref<engine::GameObject>& arrow) {
  // Hiding first means that an unassigned arrow leaves none showing, rather than the previous
  // step's.
  HideAllInstructions();
  if (engine::GameObject* go = arrow.Get()) go->SetActive(true);
}
