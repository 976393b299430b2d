#include "content/idle/IdleSandboxStart.h"

#include "data/store/ConfigStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/GameObject.h"
#include "player/PlayerMove.h"
#include "stage/IdleGameController.h"
#include "ui/SalesGoalBalloon.h"

namespace content {

void IdleSandboxStart::Start() {
  IdleGameController* idle = gameObject().GetComponent<IdleGameController>();
  if (!idle) return;
  if (SalesGoalBalloon* balloon = idle->GetSalesGoalBalloon())
    balloon->Show(static_cast<int>(idle->AggregateRemainingRequiredItemCounts().size()));
  idle->UpdateDisplayCounts();
  // There is no settings panel yet, so a fresh install would stay silent: until the player has
  // saved a choice, the sandbox plays sound (in memory only; nothing is saved).
  if (!PlayerPrefsRepository::HasKey(Store::ConfigStore::PlayerPrefsKey))
    Store::ConfigStore::Instance().soundEnabled = true;
  // There is no start panel to close: the stick works from the first frame.
  if (PlayerMove* move = idle->GetPlayerMove(); move && idle->StartPanelIsClosed())
    move->SetInputEnabled(true);
}

}  // namespace content
