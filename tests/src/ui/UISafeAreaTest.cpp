// The safe-area rectangle: its anchors for a notch, a home bar and side cuts, the banner strip
// at the bottom that moves its edge on the next frame, and the facade as the default banner
// source.
#include "ui/UISafeArea.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;

class UISafeAreaTest : public testing::Test {
 protected:
  // A 1080 × 2400 screen with the given safe area and a rectangle kept inside it; the banner's
  // height is read from bannerHeight unless useFacade.
  UI::UISafeArea& Build(engine::Rect safeArea, bool useFacade = false) {
    screen.SetSize(1080, 2400);
    screen.SetSafeArea(safeArea);
    engine::Scene::BuildScope build(scene);
    rect = &engine::ui::RectTransform::Of(scene.CreateGameObject("SafeArea"));
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({40, 40});  // an authored size the helper resets
    auto& area = rect->gameObject().AddComponent<UI::UISafeArea>();
    if (!useFacade) area.bannerAdHeightSource = [this] { return bannerHeight; };
    return area;
  }
  void ExpectAnchors(Vec2 min, Vec2 max) const {
    EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-6f);
    EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-6f);
  }

  engine::Scene scene;
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  engine::ui::RectTransform* rect = nullptr;
  float bannerHeight = 0.0f;  // pixels
};

struct SafeAreaCase {
  const char* name;
  engine::Rect safeArea;  // pixels, origin bottom-left, on 1080 × 2400
  float banner;           // pixels
  Vec2 anchorMin;
  Vec2 anchorMax;
};

class UISafeAreaAnchorsTest : public UISafeAreaTest,
                              public testing::WithParamInterface<SafeAreaCase> {};

TEST_P(UISafeAreaAnchorsTest, AnchorsAreTheSafeAreaOverTheScreenWithTheBannerStripCutOffBelow) {
  const SafeAreaCase& c = GetParam();
  bannerHeight = c.banner;
  Build(c.safeArea);  // enabled at the end of the build
  ExpectAnchors(c.anchorMin, c.anchorMax);
  EXPECT_EQ(rect->sizeDelta(), Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UISafeAreaAnchorsTest,
    testing::Values(
        SafeAreaCase{"WholeScreen", {0, 0, 1080, 2400}, 0, {0, 0}, {1, 1}},
        // 90 px notch on top, 60 px home bar below.
        SafeAreaCase{"NotchAndHomeBar", {0, 60, 1080, 2250}, 0, {0, 0.025f}, {1, 0.9625f}},
        SafeAreaCase{"NotchAndBanner", {0, 60, 1080, 2250}, 168, {0, 0.095f}, {1, 0.9625f}},
        SafeAreaCase{"SideCuts", {54, 0, 972, 2400}, 0, {0.05f, 0}, {0.95f, 1}},
        SafeAreaCase{
            "BannerTallerThanTheSafeArea", {0, 60, 1080, 240}, 600, {0, 0.125f}, {1, 0.125f}}),
    [](const testing::TestParamInfo<SafeAreaCase>& info) { return std::string(info.param.name); });

TEST_F(UISafeAreaTest, ShowingAndHidingTheBannerMovesTheBottomEdgeOnTheNextFrame) {
  Build({0, 60, 1080, 2250});
  ExpectAnchors({0, 0.025f}, {1, 0.9625f});

  bannerHeight = 168.0f;  // the banner is shown
  ExpectAnchors({0, 0.025f}, {1, 0.9625f});
  scene.Step(1.0f / 30.0f);
  ExpectAnchors({0, 0.095f}, {1, 0.9625f});

  bannerHeight = 0.0f;  // and hidden
  scene.Step(1.0f / 30.0f);
  ExpectAnchors({0, 0.025f}, {1, 0.9625f});
}

TEST_F(UISafeAreaTest, ANewSafeAreaMovesTheEdgesOnTheNextFrame) {
  Build({0, 0, 1080, 2400});
  screen.SetSafeArea({0, 60, 1080, 2250});  // the host reports a notch (a resize, a rotation)
  scene.Step(1.0f / 30.0f);
  ExpectAnchors({0, 0.025f}, {1, 0.9625f});
}

TEST_F(UISafeAreaTest, ReadingTheFacadeWithoutOneOnTheSceneCutsOffNoBanner) {
  // The default source asks the publishing facade; with none on the scene no banner is shown.
  Build({0, 60, 1080, 2250}, /*useFacade=*/true);
  scene.Step(1.0f / 30.0f);
  ExpectAnchors({0, 0.025f}, {1, 0.9625f});
}

}  // namespace
