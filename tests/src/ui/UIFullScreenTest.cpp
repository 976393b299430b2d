// The full-screen rectangle: exactly the screen in canvas units on a canvas that matches the
// height, again after a resize, and the error a canvas that matches the width gets.
#include "ui/UIFullScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;
using engine::ui::CanvasScaler;

constexpr const char* kMessage =
    "UIFullScreen: set the CanvasScaler so that the device's vertical size is fixed "
    "(Scale With Screen Size, matching the height: Match = 1).";

class UIFullScreenTest : public testing::Test {
 protected:
  // A 1080 × 2400 screen, a canvas scaled from 1080 × 1920 with the given match, and a backdrop
  // filling a panel that fills the canvas.
  void Build(float match) {
    screen.SetSize(1080, 2400);
    engine::Scene::BuildScope build(scene);
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(match);
    engine::ui::RectTransform::Of(canvas);
    engine::GameObject& panel = scene.CreateGameObject("Panel", &canvas.transform());
    engine::ui::RectTransform::Of(panel).SetAnchors({0, 0}, {1, 1});
    backdropObject = &scene.CreateGameObject("Backdrop", &panel.transform());
    rect = &engine::ui::RectTransform::Of(*backdropObject);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({12, -7});
    fullScreen = &backdropObject->AddComponent<UI::UIFullScreen>();
  }

  engine::Scene scene;
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  engine::GameObject* backdropObject = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  UI::UIFullScreen* fullScreen = nullptr;
};

TEST_F(UIFullScreenTest, OnACanvasMatchingTheHeightTheRectangleIsTheScreenCentredOnItsParent) {
  Build(1.0f);
  EXPECT_EQ(rect->anchorMin(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect->anchorMax(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 0));
  // 1920 canvas units tall; 1920 × 1080 / 2400 = 864 across.
  EXPECT_NEAR(rect->sizeDelta().x, 864.0f, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().y, 1920.0f, 1e-3f);
}

TEST_F(UIFullScreenTest, AResizedScreenIsCoveredAgainOnTheNextFrame) {
  Build(1.0f);
  screen.SetSize(1200, 1600);
  scene.Step(1.0f / 30.0f);
  EXPECT_NEAR(rect->sizeDelta().x, 1440.0f, 1e-3f);  // 1920 × 1200 / 1600
  EXPECT_NEAR(rect->sizeDelta().y, 1920.0f, 1e-3f);
}

TEST_F(UIFullScreenTest, ACanvasMatchingTheWidthIsRefusedWithANotImplementedErrorNamingTheFix) {
  engine::LogCapture log;
  Build(0.0f);  // enabling fails; the frame loop logs the error and play goes on
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kMessage));
  EXPECT_EQ(rect->anchorMin(), Vec2(0, 0)) << "left as authored";

  try {
    fullScreen->FitToScreen();
    ADD_FAILURE() << "no error";
  } catch (const engine::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), kMessage);
  }
  scene.Step(1.0f / 30.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "reported once, not every frame";
}

}  // namespace
