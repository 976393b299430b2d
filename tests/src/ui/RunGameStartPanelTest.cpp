// The run start panel: the pulse, the close action, reopening, and the scene going away.
#include "ui/RunGameStartPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace {

// Drives the panel through a bare scene holding just a tween manager. Each test opens the closed
// panel with a counting or recording action, steps time by hand, then closes it by deactivating,
// disabling or destroying. The scene owns the panel and button, so both raw pointers dangle once
// it is reset.
class RunGameStartPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<engine::Scene>();
    scene->Emplace<engine::tween::TweenManager>();
    auto& panelObject = scene->CreateGameObject("RunGameStartPanel");
    panel = &panelObject.AddComponent<UI::RunGameStartPanel>();
    button = &engine::ui::RectTransform::Of(
        scene->CreateGameObject("StartButton", &panelObject.transform()));
    panel->startButton = button;
    // Open must find the panel inactive, since opening an active one logs a warning.
    panelObject.SetActive(false);
  }
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest 0.1 s frame: 0.5 s gives int(5.5), 5 steps.
    for (int i = 0; i < int(seconds * 10.0f + 0.5f); ++i)
      scene->Step(0.1f);
  }
  float ButtonScale() const { return button->transform().localScale().x; }

  std::unique_ptr<engine::Scene> scene;
  UI::RunGameStartPanel* panel = nullptr;
  engine::ui::RectTransform* button = nullptr;
};

TEST_F(RunGameStartPanelTest, OpenPulsesTheButtonAndClosingRunsTheActionEachTime) {
  int closed = 0;
  panel->Open([&] { ++closed; });
  EXPECT_TRUE(panel->gameObject().activeSelf());
  Seconds(1.0f);
  EXPECT_NEAR(ButtonScale(), 1.05f, 1e-4f);
  Seconds(1.0f);
  EXPECT_NEAR(ButtonScale(), 1.0f, 1e-4f) << "back and forth";
  EXPECT_EQ(closed, 0);
  panel->gameObject().SetActive(false);  // the start button's click
  EXPECT_EQ(closed, 1);
  panel->gameObject().SetActive(true);
  panel->gameObject().SetActive(false);
  EXPECT_EQ(closed, 2) << "the action is kept";
}

TEST_F(RunGameStartPanelTest, OpeningAnOpenPanelWarnsAndRestartsThePulseFromTheCurrentScale) {
  panel->Open(nullptr);
  Seconds(0.5f);
  const float midway = ButtonScale();
  ASSERT_GT(midway, 1.0f);
  // Capturing starts after the first Open, so the single entry expected below comes from the
  // second.
  engine::LogCapture log;
  int closed = 0;
  panel->Open([&] { ++closed; });
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[0].message,
            "すでに開かれている RunGameStartPanel をさらに Open しました");
  EXPECT_EQ(ButtonScale(), midway);
  Seconds(1.0f);
  // The pulse grows by 0.05 from wherever it restarts, rather than towards a fixed 1.05.
  EXPECT_NEAR(ButtonScale(), midway + 0.05f, 1e-4f);
  panel->gameObject().SetActive(false);
  EXPECT_EQ(closed, 1) << "the later action replaces the first";
}

TEST_F(RunGameStartPanelTest, DisablingThePanelDeactivatesItsObjectBeforeTheActionRuns) {
  // One element per run, so comparing with {false} checks both the call count and the state seen.
  std::vector<bool> activeWhenRun;
  panel->Open([&] { activeWhenRun.push_back(panel->gameObject().activeSelf()); });
  panel->SetEnabled(false);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(activeWhenRun, std::vector<bool>{false}) << "once, with the panel already closed";
}

TEST_F(RunGameStartPanelTest, TheSceneGoingAwayIsNotAClose) {
  int closed = 0;
  panel->Open([&] { ++closed; });
  // Reset inside the body, while the closed counter that the action references is still alive.
  scene.reset();
  EXPECT_EQ(closed, 0);
}

}  // namespace
