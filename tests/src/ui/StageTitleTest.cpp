// The stage title: backgrounds and names per stage, goals as counts or as money.
#include "ui/StageTitle.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Sets stages and sales goals on a title wired by hand and reads back which objects are active.
// SetStage picks one of two backgrounds and at most one name, while SetSalesGoals and
// SetSalesGoalAsMoney share a header and replace each other's display. The title keeps its state
// between calls, so the tests call it repeatedly to check that what the last call showed is hidden
// again.
class StageTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.CreateGameObject("StageTitle");
    title = &root.AddComponent<StageTitle>();
    auto child = [&](const char* name) { return &scene.CreateGameObject(name, &root.transform()); };
    title->stageNameBackground = &child("Background")->AddComponent<engine::ui::Image>();
    title->stageNameBackgroundForStage1 = &child("Stage1")->AddComponent<engine::ui::Image>();
    // Twenty names, so the last valid index is 19; the stage test relies on this for its cap.
    for (int i = 0; i < 20; ++i)
      title->stageNames.emplace_back(child("Name"));
    title->salesGoalHeader = child("Header");
    title->salesGoalMoneyFrame = child("MoneyFrame");
    title->salesGoalMoneyText = &child("MoneyText")->AddComponent<engine::ui::Text>();
    // Frame and count text are paired by position: entry i of one list belongs to entry i of the
    // other.
    for (int i = 0; i < 2; ++i) {
      title->salesGoalFrames.emplace_back(child("Frame"));
      title->salesGoalTexts.emplace_back(&child("Count")->AddComponent<engine::ui::Text>());
    }
  }
  // The indexes of the names shown.
  std::vector<int> NamesShown() const {
    std::vector<int> shown;
    // Collects every active name instead of stopping at the first, so a name left over from an
    // earlier stage shows up.
    for (size_t i = 0; i < title->stageNames.size(); ++i)
      if (title->stageNames[i]->activeSelf()) shown.push_back(int(i));
    return shown;
  }
  bool Shown(engine::GameObject* o) const { return o->activeSelf(); }

  engine::Scene scene;
  StageTitle* title = nullptr;
};

TEST_F(StageTitleTest, TheFirstStageHasItsOwnBackgroundAndLaterStagesTheirNames) {
  const struct {
    int stageIndex;
    bool ownBackground;
    std::vector<int> names;
  } cases[] = {{0, true, {}}, {1, false, {0}}, {5, false, {4}}, {30, false, {19}}};
  // Stage index n shows name n - 1, because stage 0 has its own background and no name. Index 5
  // gives name 4, and index 30 would give 29 but stops at the last name, 19.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stageIndex);
    title->SetStage(c.stageIndex);
    EXPECT_EQ(title->stageNameBackgroundForStage1->gameObject().activeSelf(), c.ownBackground);
    EXPECT_EQ(title->stageNameBackground->gameObject().activeSelf(), !c.ownBackground);
    EXPECT_EQ(NamesShown(), c.names);
  }
}

TEST_F(StageTitleTest, CountedGoalsShowTheirFramesAndTheHeaderOnlyWhenThereAreAny) {
  // The first number picks the frame and the second is the count, so frame 1 shows 25 and frame 0
  // stays hidden.
  title->SetSalesGoals({{1, 25}});
  EXPECT_TRUE(Shown(title->salesGoalHeader.Get()));
  EXPECT_FALSE(Shown(title->salesGoalMoneyFrame.Get()));
  EXPECT_FALSE(Shown(title->salesGoalFrames[0].Get()));
  EXPECT_TRUE(Shown(title->salesGoalFrames[1].Get()));
  EXPECT_EQ(title->salesGoalTexts[1]->text(), "25");
  // An empty list has to clear the frame and the header left by the call before.
  title->SetSalesGoals({});
  EXPECT_FALSE(Shown(title->salesGoalHeader.Get()));
  EXPECT_FALSE(Shown(title->salesGoalFrames[1].Get()));
}

TEST_F(StageTitleTest, AMoneyGoalShowsItsFrameOnlyAboveZero) {
  // Puts a counted goal on screen first, so that the money goal has something to hide.
  title->SetSalesGoals({{0, 3}});
  title->SetSalesGoalAsMoney(1500);
  EXPECT_TRUE(Shown(title->salesGoalHeader.Get()));
  EXPECT_TRUE(Shown(title->salesGoalMoneyFrame.Get()));
  EXPECT_FALSE(Shown(title->salesGoalFrames[0].Get()));
  EXPECT_EQ(title->salesGoalMoneyText->text(), "1500");
  // Zero hides the header and the money frame, yet the text is still written, so it reads 0 and
  // not the old 1500.
  title->SetSalesGoalAsMoney(0);
  EXPECT_FALSE(Shown(title->salesGoalHeader.Get()));
  EXPECT_FALSE(Shown(title->salesGoalMoneyFrame.Get()));
  EXPECT_EQ(title->salesGoalMoneyText->text(), "0");
}

}  // namespace
