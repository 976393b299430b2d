// The result panel: one of its two looks, the money earned, the next button.
#include "ui/RunGameClearPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Opens the result panel with an amount, a goal flag and an action, then reads back which
// container is active and what the money text says. SetUp wires the containers and the text by
// hand and leaves the panel inactive, because Open treats an active panel as already open. The
// action passed to Open is held until the next button is clicked.
class RunGameClearPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& panelObject = scene.CreateGameObject("RunGameClearPanel");
    panel = &panelObject.AddComponent<UI::RunGameClearPanel>();
    auto child = [&](const char* name) {
      return &engine::ui::RectTransform::Of(scene.CreateGameObject(name, &panelObject.transform()));
    };
    panel->clearStageContainer = clear = child("Clear");
    panel->failedContainer = failed = child("Failed");
    panel->earnedCountText = earned =
        &child("Earned")->gameObject().AddComponent<engine::ui::Text>();
    // Leaving it active would make each test's first Open log the warning meant for a second one.
    panelObject.SetActive(false);
  }

  engine::Scene scene;
  UI::RunGameClearPanel* panel = nullptr;
  engine::ui::RectTransform *clear = nullptr, *failed = nullptr;
  engine::ui::Text* earned = nullptr;
};

TEST_F(RunGameClearPanelTest, ShowsExactlyOneLookAndTheMoneyInPlainDigits) {
  const struct {
    int money;
    bool reachedGoal;
    const char* text;
  } cases[] = {{1234567, false, "1234567"}, {0, true, "0"}, {85, false, "85"}};
  // The goal flag goes false, true, false on the same panel, so each Open has to hide the look
  // left by the one before as well as show its own. 1234567 would reveal any digit grouping.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Closes the panel between cases to stay on the ordinary path, without the warning.
    panel->gameObject().SetActive(false);
    panel->Open(c.money, c.reachedGoal, nullptr);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(clear->gameObject().activeSelf(), c.reachedGoal);
    EXPECT_EQ(failed->gameObject().activeSelf(), !c.reachedGoal);
    EXPECT_EQ(earned->text(), c.text);
  }
}

TEST_F(RunGameClearPanelTest, TheNextButtonRunsTheActionGivenToOpen) {
  int next = 0;
  panel->Open(10, true, [&] { ++next; });
  EXPECT_EQ(next, 0);
  panel->OnClickNextStageButton();
  EXPECT_EQ(next, 1);
}

TEST_F(RunGameClearPanelTest, OpeningAnOpenPanelWarnsAndShowsTheNewResult) {
  panel->Open(10, true, nullptr);
  // Capturing starts after the first Open, so the single entry expected below can only come from
  // the second.
  engine::LogCapture log;
  panel->Open(20, false, nullptr);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[0].message,
            "すでに開かれている RunGameClearPanel をさらに Open しました");
  EXPECT_TRUE(failed->gameObject().activeSelf());
  EXPECT_EQ(earned->text(), "20");
}

}  // namespace
