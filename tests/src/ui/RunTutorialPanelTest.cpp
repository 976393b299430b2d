// The tap hints: hidden at start, the first-flight instruction through a pause, the ordinary hint.
#include "ui/RunTutorialPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Covers two separate hints of one panel: the first-flight instruction, made of overlay and tap
// text, and the ordinary hint. The first must beat while the time scale is 0 and stays until its
// click handler runs the stored action; the second pulses on scaled time and is hidden by a direct
// call. SetUp builds the panel inside Scene.Load and steps one frame, in which the panel hides all
// three objects, so each test starts from that state.
class RunTutorialPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Emplace<engine::tween::TweenManager>();
    scene.Load("run", [this](engine::Scene& s) {
      auto& root = s.CreateGameObject("RunTutorialPanel");
      panel = &root.AddComponent<UI::RunTutorialPanel>();
      overlay = &s.CreateGameObject("Overlay", &root.transform()).AddComponent<engine::ui::Image>();
      tapText = &s.CreateGameObject("TapText", &root.transform()).AddComponent<engine::ui::Text>();
      hint =
          &s.CreateGameObject("TapInstruction", &root.transform()).AddComponent<engine::ui::Text>();
      panel->overlay = overlay;
      panel->tapText = tapText;
      panel->tapInstruction = hint;
    });
    scene.Step(0.1f);
  }
  void Seconds(float seconds) {
    // Twenty steps a second, rounded to the nearest: 0.25 s gives int(5.5) = 5 steps.
    for (int i = 0; i < int(seconds * 20.0f + 0.5f); ++i)
      scene.Step(0.05f);
  }

  engine::Scene scene;
  UI::RunTutorialPanel* panel = nullptr;
  engine::ui::Image* overlay = nullptr;
  engine::ui::Text *tapText = nullptr, *hint = nullptr;
};

TEST_F(RunTutorialPanelTest, EverythingStartsHidden) {
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(tapText->gameObject().activeSelf());
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

TEST_F(RunTutorialPanelTest, TheFirstFlightInstructionBeatsWhileTheGameIsPaused) {
  // At scale 0 game time stands still, so the beat seen below has to run on unscaled time.
  scene.time().SetTimeScale(0.0f);  // as the run controller pauses for it
  bool overlayShownAtClose = false;
  int closed = 0;
  panel->ShowTapInstructionForFirstTime([&] {
    ++closed;
    // Sampled inside the action, since after the click returns the overlay is hidden whichever
    // came first.
    overlayShownAtClose = overlay->gameObject().activeSelf();
  });
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_TRUE(tapText->gameObject().activeSelf());
  // Half of a 0.5 s beat, which gives a scale strictly between the two ends to compare with later.
  Seconds(0.25f);
  const float beat = tapText->transform().localScale().x;
  EXPECT_GT(beat, 1.0f);
  EXPECT_LT(beat, 1.05f);
  Seconds(0.25f);  // a beat ends at 1.05 and the next starts again from 1.0
  // Now 0.55 s in, 0.05 s into the second beat and so below the halfway scale. A pulse that swung
  // back instead of starting again would still be near 1.05.
  Seconds(0.05f);
  EXPECT_LT(tapText->transform().localScale().x, beat);

  panel->OnClickTapInstructionForFirstTime();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(overlayShownAtClose) << "the action runs before the overlay goes";
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(tapText->gameObject().activeSelf());
}

TEST_F(RunTutorialPanelTest, TheOrdinaryHintPulsesOnGameTimeOnly) {
  scene.time().SetTimeScale(0.0f);
  panel->ShowTapInstruction();
  EXPECT_TRUE(hint->gameObject().activeSelf());
  Seconds(0.5f);
  EXPECT_EQ(hint->transform().localScale().x, 1.0f) << "still while paused";
  scene.time().SetTimeScale(1.0f);
  // One second of game time reaches the peak exactly; had the paused 0.5 s counted, the pulse
  // would already be past it.
  Seconds(1.0f);
  EXPECT_NEAR(hint->transform().localScale().x, 1.05f, 1e-4f);
  panel->HideTapInstruction();
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace
