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
  // A fresh install starts silent; so that the sandbox is heard, it plays sound until the player
  // has saved a choice in the settings panel (in memory only; nothing is saved here).
  if (!PlayerPrefsRepository::HasKey(Store::ConfigStore::PlayerPrefsKey))
    Store::ConfigStore::Instance().soundEnabled = true;
  // There is no start panel to close: the stick works from the first frame.
  if (PlayerMove* move = idle->GetPlayerMove(); move && idle->StartPanelIsClosed())
    move->SetInputEnabled(true);
}

}  // namespace content
