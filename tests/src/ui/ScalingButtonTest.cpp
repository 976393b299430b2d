// The breathing button: one linear cycle 1 → 1.025 → 0.975 → 1 in 0.66 s, no breath while the
// button is not interactable, SetInteractive restarting from scale 1 or stopping at 1.
#include "ui/ScalingButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace {

// Samples the button's scale at whole frames and compares it with the expected breath. The frame
// length is picked so that the peak, the midpoint and the low of the 0.66 s cycle fall on
// multiples of five frames. Build creates the button and its ScalingButton in one scope, and the
// breath then begins or not by the button's interactable state. From there SetInteractive and the
// object's own activation start, restart or stop the single tween, and a stop puts the scale back
// to 1 at once.
constexpr float kFrame = 0.033f;  // five frames are the 0.165 s of a quarter breath

class ScalingButtonTest : public testing::Test {
 protected:
  // A button, interactable or not, with a ScalingButton, enabled at the end of the build.
  void Build(bool interactable) {
    scene.Emplace<engine::tween::TweenManager>();
    engine::Scene::BuildScope build(scene);
    buttonObject = &scene.CreateGameObject("UpgradeButton");
    button = &buttonObject->AddComponent<engine::ui::Button>();
    // Set before the scope ends and ScalingButton is enabled, because the state found then decides
    // whether it breathes.
    button->SetInteractable(interactable);
    scaling = &buttonObject->AddComponent<UI::ScalingButton>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(kFrame);
  }
  engine::Vec3 Scale() const { return buttonObject->transform().localScale(); }

  engine::Scene scene;
  engine::GameObject* buttonObject = nullptr;
  engine::ui::Button* button = nullptr;
  UI::ScalingButton* scaling = nullptr;
};

TEST_F(ScalingButtonTest, AnInteractableButtonBreathesLinearlyThroughOneCycleIn066Seconds) {
  Build(true);
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.025f, 1e-4f) << "peak at 0.165 s";
  EXPECT_NEAR(Scale().y, 1.025f, 1e-4f);
  EXPECT_FLOAT_EQ(Scale().z, 1.0f) << "the depth stays";
  // The fall from 1.025 to 0.975 takes ten frames, so five of them take off 0.025 and leave 1.0.
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.0f, 1e-4f) << "half way down at 0.33 s: linear";
  Frames(5);
  EXPECT_NEAR(Scale().x, 0.975f, 1e-4f) << "lowest at 0.495 s";
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.0f, 1e-4f) << "back at rest at 0.66 s";
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.025f, 1e-4f) << "and again: it loops";
}

TEST_F(ScalingButtonTest, ADisabledButtonDoesNotBreathe) {
  Build(false);
  Frames(8);
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
  // Scale 1 alone could hide a tween that has no visible effect; the count shows that none was
  // started.
  EXPECT_EQ(engine::tween::TweenManager::Of(scene).TotalCount(), 0);
}

TEST_F(ScalingButtonTest, SetInteractiveTrueRestartsFromScaleOneWithThePeakAt0165Seconds) {
  Build(false);
  scaling->SetInteractive(true);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.025f, 1e-4f);

  // Twelve frames in, seven of the ten falling frames are done: 1.025 - 0.7 × 0.05 = 0.99, so the
  // reset to 1 can be seen.
  Frames(7);  // part way down
  ASSERT_LT(Scale().x, 1.0f);
  scaling->SetInteractive(true);
  EXPECT_EQ(Scale(), engine::Vec3(1.0f)) << "a restart begins at rest";
  // Without a restart the old breath would be at frame 17, near 0.985, and not at its peak.
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.025f, 1e-4f) << "the peak 0.165 s after the restart";
  EXPECT_EQ(engine::tween::TweenManager::Of(scene).TotalCount(), 1) << "one breath at a time";
}

TEST_F(ScalingButtonTest, SetInteractiveFalseDisablesTheButtonAndStopsAtScaleOne) {
  Build(true);
  // Three of the five rising frames bring the scale to about 1.015, so the checks for exactly 1
  // prove a reset.
  Frames(3);
  scaling->SetInteractive(false);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
  Frames(8);
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
}

TEST_F(ScalingButtonTest, HidingTheButtonStopsAtScaleOneAndShowingItBreathesAgain) {
  Build(true);
  Frames(3);
  buttonObject->SetActive(false);
  // Checked without a frame in between: hiding itself resets the scale.
  EXPECT_EQ(Scale(), engine::Vec3(1.0f));
  buttonObject->SetActive(true);
  // A full five frames to the peak show a new breath; one resumed from frame 3 would have peaked
  // after two.
  Frames(5);
  EXPECT_NEAR(Scale().x, 1.025f, 1e-4f);
}

}  // namespace
