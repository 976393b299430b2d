// The new-record banner: hidden when the scene starts, shown for good once shown.
#include "ui/NewRecordPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

// Checks that the banner hides itself by the first frame after a scene load, and that a later Show
// lasts through the frames that follow. Both tests build the banner inside Scene.Load, step once
// and then call Show.
TEST(NewRecordPanelTest, HidesItselfWhenTheSceneStartsAndStaysOnceShown) {
  engine::Scene scene;
  UI::NewRecordPanel* panel = nullptr;
  scene.Load("run", [&](engine::Scene& s) {
    panel = &s.CreateGameObject("NewRecordPanel").AddComponent<UI::NewRecordPanel>();
  });
  scene.Step(0.1f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  panel->Show();
  for (int i = 0; i < 30; ++i)
    scene.Step(0.1f);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST(NewRecordPanelTest, AShowThatFirstWakesAnInactiveBannerKeepsItShown) {
  engine::Scene scene;
  UI::NewRecordPanel* panel = nullptr;
  scene.Load("run", [&](engine::Scene& s) {
    auto& banner = s.CreateGameObject("NewRecordPanel");
    panel = &banner.AddComponent<UI::NewRecordPanel>();
    // Deactivated while the scene is still being built, so Show causes its first activation;
    // hiding at the start must not undo that on the next frame.
    banner.SetActive(false);
  });
  scene.Step(0.1f);
  panel->Show();
  scene.Step(0.1f);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

}  // namespace
