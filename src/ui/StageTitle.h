// StageTitle: the title widget of a stage — the stage's name graphic on its background (the
// first stage has a background of its own and no name) and the stage's sales goal, either as
// counts in numbered frames or as an amount of money.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class StageTitle : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> stageNameBackground;            // behind stage 2's name on
  engine::Ref<engine::ui::Image> stageNameBackgroundForStage1;   // the first stage's own
  std::vector<engine::Ref<engine::GameObject>> stageNames;       // a name per stage from the 2nd
  engine::Ref<engine::GameObject> salesGoalHeader;               // the goal's caption
  engine::Ref<engine::GameObject> salesGoalMoneyFrame;           // the frame of a money goal
  std::vector<engine::Ref<engine::GameObject>> salesGoalFrames;  // the frames of counted goals
  engine::Ref<engine::ui::Text> salesGoalMoneyText;              // a money goal's amount
  std::vector<engine::Ref<engine::ui::Text>> salesGoalTexts;     // a count per goal frame

  // Shows the stage's background and name: stage index 0 its own background and no name; later
  // stages the name at stageIndex − 1, the last one for stages past the list.
  void SetStage(int stageIndex);
  // Shows the goal as (frame index, count) pairs; the header only when there is any.
  void SetSalesGoals(const std::vector<std::pair<int, int>>& salesGoal);
  // Shows the goal as money; header and frame only when it is above 0.
  void SetSalesGoalAsMoney(int salesGoal);
};
