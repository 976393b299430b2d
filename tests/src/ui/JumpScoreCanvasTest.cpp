// The distance label: its text and how it travels.
#include "ui/JumpScoreCanvas.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec3;

// Checks the text and the position of a distance label. SetScore writes the number and
// SetPlayerPosition moves the canvas along z only; both act at once, so no scene step is needed.
class JumpScoreCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.CreateGameObject("JumpScoreCanvas");
    canvas = &root.AddComponent<UI::JumpScoreCanvas>();
    text = &scene.CreateGameObject("Score", &root.transform()).AddComponent<engine::ui::Text>();
    canvas->scoreText = text;
  }

  engine::Scene scene;
  UI::JumpScoreCanvas* canvas = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(JumpScoreCanvasTest, TheScoreReadsWithOneDecimalPlaceAndM) {
  const struct {
    double score;
    // 0.04 rounds down to 0.0, 9.96 carries over into 10.0, and 1250 gets no thousands separator.
    const char* text;
  } cases[] = {{12.345, "12.3m"}, {0.04, "0.0m"}, {9.96, "10.0m"}, {1250.0, "1250.0m"}};
  for (const auto& c : cases) {
    canvas->SetScore(c.score);
    EXPECT_EQ(text->text(), c.text);
  }
}

TEST_F(JumpScoreCanvasTest, TheLabelKeepsItsOwnXAndYAndTakesTheCharactersZ) {
  canvas->transform().SetPosition(Vec3(4, 6, 0));
  // The x of -1 and the y of 30 must be ignored; only 212.5 is taken over.
  canvas->SetPlayerPosition(Vec3(-1, 30, 212.5f));
  EXPECT_EQ(canvas->transform().position(), Vec3(4, 6, 212.5f));
}

}  // namespace
