// The jump fields: one per stage, each goal line further than the last and within reach of the
// jetpack grades that the master data opens by that stage.
#include "content/run/JumpFieldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/MasterData.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "rungame/GoalArea.h"
#include "rungame/JumpField.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"

namespace {

TEST(JumpFieldBuilder, EveryStagesGoalLineGrowsAndIsReachableWithTheGradesOpenByThen) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  MasterData::Load(engine::Resources(testing_support::ShippedResources()));
  const std::vector<float>& goals = content::StageGoalDistances();
  ASSERT_EQ(static_cast<int>(goals.size()), MasterData::TotalStageCount());
  for (size_t i = 0; i < goals.size(); ++i) {
    float best = 0.0f;
    for (const JetpackGrade& grade : MasterData::JetpackGrades())
      if (grade.minStageNumber <= static_cast<int>(i) + 1)
        best = std::max(best, grade.flyingDistance);
    EXPECT_LE(goals[i], 0.9f * best) << "stage " << i + 1;
    if (i > 0) {
      EXPECT_GT(goals[i], goals[i - 1]) << "stage " << i + 1;
    }
  }
  // Stage 1 is passed by the first grade even with a Good tap (5/6 of 100 m).
  EXPECT_LE(goals[0], 83.0f);
}

TEST(JumpFieldBuilder, AFieldsGoalLineStandsItsDistanceBeyondTheTakeOff) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  const auto prefabs = content::JumpFieldPrefabs();
  ASSERT_EQ(prefabs.size(), 20u);
  auto& field = scene.Instantiate(prefabs[2]);
  const auto* jump = field.GetComponent<RunGame::JumpField>();
  ASSERT_NE(jump->GoalArea(), nullptr);
  EXPECT_FLOAT_EQ(jump->GoalArea()->transform().position().z, 18.0f + 140.0f);
}

}  // namespace
