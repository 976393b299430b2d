// The 9:16 shrink: its factor on tall, 9:16 and wider screens, and a resized screen.
#include "ui/ShrinkIfTallerThan_9_16.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace {

// Checks the uniform scale that fits content to screens taller than 9:16. Each case gives a screen
// size and the expected factor, which is the screen's width over height divided by 9/16 and capped
// at 1. The parameterised test covers the value set on enabling, and the separate resize test
// covers the update made on a later frame.
struct ShrinkCase {
  const char* name;
  int width, height;  // the screen, pixels
  float scale;        // the content's uniform scale
};

class ShrinkIfTallerThan_9_16Test : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkIfTallerThan_9_16Test, TheContentScalesByTheAspectOver9To16AtMostOne) {
  const ShrinkCase& c = GetParam();
  engine::Scene scene;
  // The screen needs its size before the component is added, because enabling reads it straight
  // away.
  scene.Emplace<engine::Screen>().SetSize(c.width, c.height);
  engine::GameObject& content = scene.CreateGameObject("Content");
  content.AddComponent<UI::ShrinkIfTallerThan_9_16>();  // enabled at once
  EXPECT_NEAR(content.transform().localScale().x, c.scale, 1e-6f);
  EXPECT_NEAR(content.transform().localScale().y, c.scale, 1e-6f);
  EXPECT_NEAR(content.transform().localScale().z, c.scale, 1e-6f);
}

// For 1080 × 2400 the aspect is 0.45, and 0.45 / 0.5625 = 0.8. For 1200 × 1600 it is 0.75, which
// would give 1.33 and is capped at 1.
INSTANTIATE_TEST_SUITE_P(Screens, ShrinkIfTallerThan_9_16Test,
                         testing::Values(ShrinkCase{"Tall1080x2400", 1080, 2400, 0.8f},
                                         ShrinkCase{"Tall720x1600", 720, 1600, 0.8f},
                                         ShrinkCase{"Exactly540x960", 540, 960, 1.0f},
                                         ShrinkCase{"Exactly1080x1920", 1080, 1920, 1.0f},
                                         ShrinkCase{"Wider1200x1600", 1200, 1600, 1.0f},
                                         ShrinkCase{"Square960x960", 960, 960, 1.0f}),
                         [](const testing::TestParamInfo<ShrinkCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(info.param.name);
                         });

TEST(ShrinkIfTallerThan_9_16ResizeTest, AResizedScreenRescalesOnTheNextFrame) {
  engine::Scene scene;
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  screen.SetSize(540, 960);
  engine::GameObject& content = scene.CreateGameObject("Content");
  content.AddComponent<UI::ShrinkIfTallerThan_9_16>();
  // Confirms the unshrunk start, so that the 0.8 below must come from the resize.
  ASSERT_FLOAT_EQ(content.transform().localScale().x, 1.0f);
  screen.SetSize(1080, 2400);
  scene.Step(1.0f / 30.0f);
  EXPECT_NEAR(content.transform().localScale().x, 0.8f, 1e-6f);
}

}  // namespace
