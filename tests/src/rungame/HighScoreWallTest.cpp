// The high-score wall: hidden at start, one fade-in to its place, fade-out on passing.
#include "rungame/HighScoreWall.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec3;

// Builds a wall with two images of different opacity, then steps the scene through fades in and
// out. ActivateAt places the wall and starts the fade-in, and further calls are ignored until
// Hide, which clears the active state at once while its fade-out still runs. The images' alpha and
// their objects' active flags are checked separately, since hiding at start uses the flag and
// hiding later uses alpha.
class HighScoreWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Emplace<engine::tween::TweenManager>();
    scene.Load("wall", [this](engine::Scene& s) {
      auto& root = s.CreateGameObject("HighScoreWall");
      wall = &root.AddComponent<RunGame::HighScoreWall>();
      for (float alpha : {0.8f, 1.0f}) {
        auto& image =
            s.CreateGameObject("Graphic", &root.transform()).AddComponent<engine::ui::Image>();
        image.SetAlpha(alpha);
        graphics.push_back(&image);
        wall->wallGraphics.emplace_back(&image);
      }
    });
    // One step lets the wall start up, which switches its graphics off before any test begins.
    Seconds(0.1f);
  }
  // Steps tenths of a second.
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest step, so float error in the product cannot lose one.
    for (int i = 0; i < int(seconds * 10.0f + 0.5f); ++i)
      scene.Step(0.1f);
  }

  engine::Scene scene;
  RunGame::HighScoreWall* wall = nullptr;
  std::vector<engine::ui::Image*> graphics;
};

TEST_F(HighScoreWallTest, StartsHiddenAndFadesInAtItsPlaceToTheAuthoredOpacity) {
  EXPECT_FALSE(wall->IsActive());
  for (auto* g : graphics)
    EXPECT_FALSE(g->gameObject().activeSelf());
  wall->ActivateAt(Vec3(0, 0, 320), 1.0f);
  EXPECT_TRUE(wall->IsActive());
  EXPECT_EQ(wall->transform().position(), Vec3(0, 0, 320));
  for (auto* g : graphics) {
    EXPECT_TRUE(g->gameObject().activeSelf());
    EXPECT_EQ(g->alpha(), 0.0f);
  }
  Seconds(0.5f);
  EXPECT_GT(graphics[0]->alpha(), 0.0f);
  EXPECT_LT(graphics[0]->alpha(), 0.8f);
  // 0.5 + 0.6 = 1.1 s, one step past the end of the 1 s fade, so the final values are settled.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(graphics[0]->alpha(), 0.8f);
  EXPECT_FLOAT_EQ(graphics[1]->alpha(), 1.0f);
}

TEST_F(HighScoreWallTest, TwoActivateAtCallsInARowMoveTheWallOnce) {
  wall->ActivateAt(Vec3(0, 0, 100), 1.0f);
  Seconds(0.5f);
  const float halfway = graphics[1]->alpha();
  // The wall is still active, so neither the new place nor a new fade may take effect.
  wall->ActivateAt(Vec3(0, 0, 900), 1.0f);
  EXPECT_EQ(wall->transform().position(), Vec3(0, 0, 100));
  EXPECT_EQ(graphics[1]->alpha(), halfway) << "the fade goes on undisturbed";
}

TEST_F(HighScoreWallTest, HidingAnInactiveWallDoesNothing) {
  wall->Hide(0.5f);
  Seconds(1.0f);
  EXPECT_FALSE(wall->IsActive());
  for (auto* g : graphics)
    EXPECT_FALSE(g->gameObject().activeSelf());
  // The opacity is still the authored one: at start the graphics are hidden by deactivating them,
  // not by fading.
  EXPECT_FLOAT_EQ(graphics[0]->alpha(), 0.8f);
}

TEST_F(HighScoreWallTest, HideFadesOutFromWhereTheFadeInStandsAndKeepsTheObjectsActive) {
  wall->ActivateAt(Vec3(0, 0, 100), 1.0f);
  Seconds(0.5f);
  const float halfway = graphics[1]->alpha();
  wall->Hide(0.5f);
  EXPECT_FALSE(wall->IsActive());
  // Hide stops the running fade-in where it stands; finishing it first would make the wall flash
  // to full opacity.
  EXPECT_EQ(graphics[1]->alpha(), halfway) << "stopped, not finished";
  Seconds(0.6f);
  for (auto* g : graphics) {
    EXPECT_EQ(g->alpha(), 0.0f);
    EXPECT_TRUE(g->gameObject().activeSelf());
  }
}

TEST_F(HighScoreWallTest, ActivatingAgainAfterAHideFadesBackToTheAuthoredOpacity) {
  wall->ActivateAt(Vec3(0, 0, 100), 0.2f);
  Seconds(0.3f);
  wall->Hide(0.5f);
  // Only 0.2 of the 0.5 s fade-out has passed, so alpha is part-way down. The next fade-in must
  // aim at the remembered 0.8 and 1.0, not at the values it finds now.
  Seconds(0.2f);  // still fading out
  wall->ActivateAt(Vec3(0, 0, 200), 0.2f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(graphics[0]->alpha(), 0.8f);
  EXPECT_FLOAT_EQ(graphics[1]->alpha(), 1.0f);
  // The second call moves the wall although the fade-out had not finished, because Hide had
  // already made it inactive.
  EXPECT_EQ(wall->transform().position(), Vec3(0, 0, 200));
}

}  // namespace
