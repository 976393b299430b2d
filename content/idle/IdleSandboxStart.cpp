#include "content/idle/IdleSandboxStart.h"

#include "engine/core/GameObject.h"
#include "game/IdleGameController.h"
#include "player/PlayerMove.h"
#include "ui/SalesGoalBalloon.h"

namespace content {

void IdleSandboxStart::Start() {
  IdleGameController* idle = gameObject().GetComponent<IdleGameController>();
  if (!idle) return;
  if (SalesGoalBalloon* balloon = idle->GetSalesGoalBalloon())
    balloon->Show(static_cast<int>(idle->AggregateRemainingRequiredItemCounts().size()));
  idle->UpdateDisplayCounts();
  // There is no start panel to close: the stick works from the first frame.
  if (PlayerMove* move = idle->GetPlayerMove(); move && idle->StartPanelIsClosed())
    move->SetEnabled(true);
}

}  // namespace content
