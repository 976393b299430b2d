/*
 * Fills the result panel from one flight's outcome and holds the action for its next button, which
 * stays stored after a click until another Open replaces it.
 */
#include "ui/RunGameClearPanel.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiLog.h"

namespace UI {

void RunGameClearPanel::Open(int earnedMoney, bool reachedGoal,
                             std::function<void()> onClickNextButton) {
  if (gameObject().activeSelf())
    UiLog.Warning("すでに開かれている RunGameClearPanel をさらに Open しました");
  gameObject().SetActive(true);
  if (clearStageContainer) clearStageContainer->gameObject().SetActive(reachedGoal);
  if (failedContainer) failedContainer->gameObject().SetActive(!reachedGoal);
  if (earnedCountText) earnedCountText->SetText(std::to_string(earnedMoney));
  _onClickNextButton = std::move(onClickNextButton);
}

void RunGameClearPanel::ShowAdvice(FlightAdvice advice) {
  const auto i = static_cast<size_t>(advice);
  // The enum value is the index, so TapOnTheLanding picks adviceTexts[1]; a value past the array
  // leaves the caption unchanged.
  if (failedCaption && i < adviceTexts.size()) failedCaption->SetText(adviceTexts[i]);
}

void RunGameClearPanel::OnClickNextStageButton() {
  if (_onClickNextButton) _onClickNextButton();
}

}  // namespace UI
