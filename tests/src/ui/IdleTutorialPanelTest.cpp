// The tutorial hint: hidden at creation, shown and hidden as one.
#include "ui/IdleTutorialPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Builds a hint panel from a background and a text, and checks that both are hidden after the
// build, appear together on request and disappear together again.
TEST(IdleTutorialPanelTest, StartsHiddenAndShowsAndHidesBackgroundAndTextTogether) {
  engine::Scene scene;
  UI::IdleTutorialPanel* panel = nullptr;
  engine::GameObject *background = nullptr, *text = nullptr;
  {
    // The panel gets both references inside this scope, before it wakes and has to use them.
    engine::Scene::BuildScope build(scene);
    auto& go = scene.CreateGameObject("IdleTutorialPanel");
    panel = &go.AddComponent<UI::IdleTutorialPanel>();
    background = &scene.CreateGameObject("Background", &go.transform());
    text = &scene.CreateGameObject("Text", &go.transform());
    panel->background = &background->AddComponent<engine::ui::Image>();
    panel->growJetpackLevelText = &text->AddComponent<engine::ui::Text>("Grow!");
  }
  // Nothing in the test hides the two objects, so the panel must have done it itself by the end of
  // the build.
  EXPECT_FALSE(background->activeSelf());
  EXPECT_FALSE(text->activeSelf());
  panel->ShowGrowJetpackLevelText();
  EXPECT_TRUE(background->activeSelf());
  EXPECT_TRUE(text->activeSelf());
  panel->HideAllText();
  EXPECT_FALSE(background->activeSelf());
  EXPECT_FALSE(text->activeSelf());
}

}  // namespace
