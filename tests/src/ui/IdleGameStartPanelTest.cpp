// The start panel: the warning and restarted pulse of a second Open, and the close action that
// runs whenever the panel closes.
#include "ui/IdleGameStartPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace {

// Opens, reopens, closes and destroys a start panel, and checks its button's pulse, the logged
// warnings and how often the close action runs. Open stores the action, activates the panel and
// starts a tween on the button's scale. The action runs later, when the panel is deactivated or
// disabled, but not when it is destroyed. Tweens move only with scene steps, so the tests advance
// time through Seconds().
constexpr const char* kWarning = "すでに開かれている IdleGameStartPanel をさらに Open しました";

// Leaves the panel inactive after the build, so the first Open in a test is a real opening and
// gives no warning.
class IdleGameStartPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pulse runs in this manager, so it must be in the scene before a test calls Open.
    scene.Emplace<engine::tween::TweenManager>();
    engine::Scene::BuildScope build(scene);
    panelObject = &scene.CreateGameObject("IdleGameStartPanel");
    panel = &panelObject->AddComponent<UI::IdleGameStartPanel>();
    button = &engine::ui::RectTransform::Of(
        scene.CreateGameObject("StartButton", &panelObject->transform()));
    panel->startButton = button;
    panelObject->SetActive(false);  // built closed, as in the scene
  }
  // Steps whole frames of 1/30 s until seconds have passed.
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product slightly below a whole number loses
    // none: 1 s gives int(30.5) = 30 frames.
    for (int i = 0; i < int(seconds * 30.0f + 0.5f); ++i)
      scene.Step(1.0f / 30.0f);
  }
  float ButtonScale() const { return button->transform().localScale().x; }

  engine::Scene scene;
  engine::GameObject* panelObject = nullptr;
  UI::IdleGameStartPanel* panel = nullptr;
  engine::ui::RectTransform* button = nullptr;
  // Runs of the close action, counted by the lambdas that the closing tests pass to Open.
  int closes = 0;
};

TEST_F(IdleGameStartPanelTest, OpeningShowsThePanelAndPulsesTheButtonBackAndForth) {
  engine::LogCapture log;
  panel->Open([] {});
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  Seconds(0.5f);
  EXPECT_NEAR(ButtonScale(), 1.025f, 1e-3f) << "half way up, in-out sine";
  Seconds(0.5f);
  EXPECT_NEAR(ButtonScale(), 1.05f, 1e-3f) << "the peak after 1 s";
  Seconds(1.0f);
  EXPECT_NEAR(ButtonScale(), 1.0f, 1e-3f) << "back at rest after 2 s";
  Seconds(1.0f);
  EXPECT_NEAR(ButtonScale(), 1.05f, 1e-3f) << "and up again: it never ends";
  EXPECT_NEAR(button->transform().localScale().y, 1.05f, 1e-3f) << "uniform";
}

TEST_F(IdleGameStartPanelTest, OpeningAnOpenPanelWarnsOncePerExtraCallAndRestartsThePulse) {
  engine::LogCapture log;
  panel->Open([] {});
  Seconds(0.5f);
  ASSERT_NEAR(ButtonScale(), 1.025f, 1e-3f);

  // The button stands at 1.025 now and the new pulse adds its 0.05 to that, so the next peak is
  // 1.075 and not 1.05.
  panel->Open([] {});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kWarning));
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(engine::tween::TweenManager::Of(scene).TotalCount(), 1) << "the old pulse was stopped";
  Seconds(1.0f);
  EXPECT_NEAR(ButtonScale(), 1.075f, 1e-3f) << "a new pulse from the scale at the second Open";

  panel->Open([] {});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(IdleGameStartPanelTest, ClosingRunsTheRememberedActionEachTimeAndKeepsIt) {
  panel->Open([this] { ++closes; });
  EXPECT_EQ(closes, 0);
  panelObject->SetActive(false);
  EXPECT_EQ(closes, 1);
  // Goes around Open, so the panel has only the action it kept from the first opening.
  panelObject->SetActive(true);  // shown again without a new action
  panelObject->SetActive(false);
  EXPECT_EQ(closes, 2) << "the action is not forgotten after the call";
}

TEST_F(IdleGameStartPanelTest, DisablingThePanelDeactivatesItsObjectAndRunsTheAction) {
  panel->Open([this] { ++closes; });
  // Switches off the component, not the object. The object follows, yet the action must run once
  // and not once for each of them.
  panel->SetEnabled(false);
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_EQ(closes, 1);
}

TEST_F(IdleGameStartPanelTest, AnOpenPanelThatIsDestroyedDoesNotRunTheAction) {
  panel->Open([this] { ++closes; });
  scene.Destroy(*panelObject);
  scene.Step(1.0f / 30.0f);
  EXPECT_EQ(closes, 0) << "going with its scene is no close by the player";
}

}  // namespace
