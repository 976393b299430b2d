// The run panels as built: how they start, and their buttons pressed through the real pointer.
#include "content/run/RunPanelsBuilder.h"

#include <gtest/gtest.h>

#include "content/common/GameSystems.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rungame/JumpJudgeEffect.h"
#include "ui/FuelPanel.h"
#include "ui/NewRecordPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace {

// Gives each test a newly built set of panels in a scene of its own, and drives them with pointer
// presses at screen positions, so a button that is covered or misplaced fails as it would under a
// finger.
class RunPanelsBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Emplace<engine::Screen>();  // 540 × 960
    content::InstallGameSystems(scene);
    scene.Load("run", [this](engine::Scene& s) { panels = content::BuildRunPanels(s); });
    Frame();
  }
  void Frame() { scene.Step(1.0f / 30.0f); }
  // A finger's tap in the middle of a rectangle as it is on the screen.
  void Tap(engine::ui::RectTransform& rect) {
    // The middle is worked out before the press, since the tap may close the panel: x 100 with
    // width 200 gives 200. Press and release get a frame each, so the scene sees them as two
    // separate steps.
    const engine::Rect r = rect.screenRect();
    const engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    auto& input = engine::Input::Of(scene);
    input.PointerDown(at);
    Frame();
    input.PointerUp(at);
    Frame();
  }
  // Compares the name with direct children only and does not split a path, so deeper objects are
  // reached by chaining calls.
  engine::ui::RectTransform& Child(engine::GameObject& root, const char* path) {
    engine::Transform* t = &root.transform();
    for (engine::Transform* child : t->children())
      if (child->gameObject().name() == path)
        return engine::ui::RectTransform::Of(child->gameObject());
    // ASSERT macros need a function returning void, so a missing child is recorded as a failure
    // and the root is returned to keep the reference valid.
    ADD_FAILURE() << "no child " << path;
    return engine::ui::RectTransform::Of(root);
  }

  // Declared before the panels and therefore destroyed after them, so the handles in panels go
  // before the objects they refer to.
  engine::Scene scene;
  content::RunPanels panels;
};

TEST_F(RunPanelsBuilderTest, PanelsStartClosedAndThePopUpsAndBannerHidden) {
  EXPECT_FALSE(panels.startPanel->gameObject().activeSelf());
  EXPECT_FALSE(panels.clearPanel->gameObject().activeSelf());
  EXPECT_FALSE(panels.newRecordPanel->gameObject().activeSelf());
  EXPECT_FALSE(panels.tutorialPanel->overlay->gameObject().activeSelf());
  for (const auto* popUp : {&panels.jumpJudgeEffect->perfect, &panels.jumpJudgeEffect->great,
                            &panels.jumpJudgeEffect->good})
    EXPECT_FALSE((*popUp)->activeSelf());
  EXPECT_EQ(panels.jumpJudgeEffect->perfect->name(), "Perfect");
  // The gauge is the exception that shows from the start. Being active in the hierarchy also
  // requires its parents to be active, which activeSelf would not tell.
  EXPECT_TRUE(panels.fuelPanel->gameObject().activeInHierarchy());
}

TEST_F(RunPanelsBuilderTest, TheStartButtonClosesTheStartPanelWhichStartsTheRun) {
  int started = 0;
  // A counter, not a flag, so that a start action run twice for one tap would fail.
  panels.startPanel->Open([&] { ++started; });
  Frame();
  Tap(*panels.startPanel->startButton);
  EXPECT_FALSE(panels.startPanel->gameObject().activeSelf());
  EXPECT_EQ(started, 1);
}

TEST_F(RunPanelsBuilderTest, TheNextButtonRunsTheResultsNextAction) {
  int next = 0;
  panels.clearPanel->Open(250, false, [&] { ++next; });
  Frame();
  EXPECT_EQ(panels.clearPanel->earnedCountText->text(), "250");
  // The button is found by names down the built tree, from SafeArea through Layout9x16 and Card to
  // NextButton, so renaming or regrouping any of them in the builder breaks this test.
  engine::GameObject& safe = Child(panels.clearPanel->gameObject(), "SafeArea").gameObject();
  engine::GameObject& area = Child(safe, "Layout9x16").gameObject();
  Tap(Child(Child(area, "Card").gameObject(), "NextButton"));
  EXPECT_EQ(next, 1);
}

TEST_F(RunPanelsBuilderTest, ATapOnTheOverlayDismissesTheFirstFlightInstructionWhilePaused) {
  // With game time stopped, the tap must still reach the overlay, or the first flight could not be
  // resumed. The callback, not the panel, sets the scale back to 1.
  scene.time().SetTimeScale(0.0f);
  int resumed = 0;
  panels.tutorialPanel->ShowTapInstructionForFirstTime([&] {
    ++resumed;
    scene.time().SetTimeScale(1.0f);
  });
  Frame();
  Tap(panels.tutorialPanel->overlay->rectTransform());
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(panels.tutorialPanel->overlay->gameObject().activeSelf());
  EXPECT_FALSE(panels.tutorialPanel->tapText->gameObject().activeSelf());
}

}  // namespace
