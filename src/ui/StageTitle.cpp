/*
 * Shows a stage's title and goal by switching scene objects on and off and writing numbers into
 * texts. The setters hide the alternatives as well as showing their choice. Both goal setters
 * share the header and the frames, so the later call decides which form is seen.
 */
#include "ui/StageTitle.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// For a GameObject reference the non-template overload above is the better match, so this one
// serves the widgets that have a gameObject().
template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

void StageTitle::SetStage(int stageIndex) {
  for (const auto& name : stageNames)
    SetShown(name, false);
  const bool firstStage = stageIndex == 0;
  SetShown(stageNameBackground, !firstStage);
  SetShown(stageNameBackgroundForStage1, firstStage);
  // Leaving on an empty list also keeps the clamp below valid, since its upper bound would be −1.
  if (firstStage || stageNames.empty()) return;
  // With three names, index 1 shows entry 0, index 3 shows entry 2 and index 9 also shows entry 2.
  const int last = static_cast<int>(stageNames.size()) - 1;
  // A negative index has no name of its own; it shows the first.
  const int entry = std::clamp(stageIndex - 1, 0, last);
  SetShown(stageNames[static_cast<size_t>(entry)], true);
}

void StageTitle::SetSalesGoals(const std::vector<std::pair<int, int>>& salesGoal) {
  SetShown(salesGoalHeader, !salesGoal.empty());
  SetShown(salesGoalMoneyFrame, false);
  for (const auto& frame : salesGoalFrames)
    SetShown(frame, false);
  for (const auto& [frameIndex, count] : salesGoal) {
    if (frameIndex < 0) continue;
    const auto i = static_cast<size_t>(frameIndex);
    // Frames and texts are bounded separately, so the two lists may differ in length.
    if (i < salesGoalFrames.size()) SetShown(salesGoalFrames[i], true);
    if (i < salesGoalTexts.size() && salesGoalTexts[i])
      salesGoalTexts[i]->SetText(std::to_string(count));
  }
}

void StageTitle::SetSalesGoalAsMoney(int salesGoal) {
  const bool shown = salesGoal > 0;
  SetShown(salesGoalHeader, shown);
  SetShown(salesGoalMoneyFrame, shown);
  for (const auto& frame : salesGoalFrames)
    SetShown(frame, false);
  if (salesGoalMoneyText) salesGoalMoneyText->SetText(std::to_string(salesGoal));
}
