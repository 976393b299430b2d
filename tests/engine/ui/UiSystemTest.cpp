/*
 * Drives a single on-screen button through pointer input, frame by frame, and checks who owns a
 * press: the UI or the world behind it. Input calls only record the pointer, and the scene step
 * that follows lets the UI system route it, so expectations are read after a frame. The
 * table-driven cases check the claim and the click count after every step. The single tests cover
 * overlapping graphics and canvases, buttons hidden or destroyed in mid-press, throwing handlers,
 * scene reloads and the laid-out draw list.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// The 400 x 200 button is centred on a 1080 x 1920 screen, so x is 540 ± 200 and y is 960 ± 100.
const Vec2 kOnButton{540, 960};  // the button covers 340..740 x 860..1060
const Vec2 kOffButton{540, 300};

// The test scene plus one centred button whose clicks are counted.
struct ButtonScene : UiTestScene {
  ButtonScene() {
    RectTransform& rt =
        AddRect("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    rt.gameObject().AddComponent<Image>(Sprite::Rounded(20));
    button = &rt.gameObject().AddComponent<Button>();
    // The handler keeps this pointer, so a ButtonScene must stay where it was built; a copy's
    // button would still count into the original.
    button->onClick().Subscribe([this] { ++clicks; });
  }
  Button* button = nullptr;
  int clicks = 0;
};

enum class Act { Down, Move, Up, Frame };

struct Step {
  Act act;
  // Ignored for Act::Frame, which only steps the scene.
  Vec2 at;
  bool claimed;  // Input::IsPointerClaimedByUI after the frame
  // A running total, not the clicks of this step alone.
  int clicks;    // clicks so far
};

struct RouteCase {
  const char* name;
  bool interactable;
  std::vector<Step> steps;
};

class PointerRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PointerRouting, PressBelongsToWhereItStarted) {
  const RouteCase& c = GetParam();
  ButtonScene s;
  s.button->SetInteractable(c.interactable);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    switch (step.act) {
      case Act::Down:
        s.Down(step.at);
        break;
      case Act::Move:
        s.Move(step.at);
        break;
      case Act::Up:
        s.Up(step.at);
        break;
      case Act::Frame:
        s.Frame();
        break;
    }
    // The trace lives until the end of the loop pass, so a failure of either check below names its
    // case and step.
    SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(i));
    EXPECT_EQ(s.input.IsPointerClaimedByUI(), step.claimed);
    EXPECT_EQ(s.clicks, step.clicks);
  }
}

// The claim outlasts the release by design of these cases: it still holds in the frame that
// handles Up and drops one frame later. Test names come from the index because the case names
// contain spaces, which gtest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Button, PointerRouting,
    ::testing::Values(
        RouteCase{"tap on the button clicks once, on release",
                  true,
                  {{Act::Down, kOnButton, true, 0},
                   {Act::Frame, kOnButton, true, 0},
                   {Act::Up, kOnButton, true, 1},
                   {Act::Frame, kOnButton, false, 1}}},
        RouteCase{"a press from outside does not click when released on the button",
                  true,
                  {{Act::Down, kOffButton, false, 0},
                   {Act::Move, kOnButton, false, 0},
                   {Act::Up, kOnButton, false, 0}}},
        RouteCase{"dragging off the button cancels the click but keeps the press from the world",
                  true,
                  {{Act::Down, kOnButton, true, 0},
                   {Act::Move, kOffButton, true, 0},
                   {Act::Up, kOffButton, true, 0},
                   {Act::Frame, kOffButton, false, 0}}},
        RouteCase{"dragging off and back on still clicks",
                  true,
                  {{Act::Down, kOnButton, true, 0},
                   {Act::Move, kOffButton, true, 0},
                   {Act::Move, kOnButton, true, 0},
                   {Act::Up, kOnButton, true, 1}}},
        RouteCase{"a button that is not interactable ignores presses",
                  false,
                  {{Act::Down, kOnButton, false, 0}, {Act::Up, kOnButton, false, 0}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Both events arrive before a single step, so neither may be lost: that frame clicks and claims
// the pointer, and the next one must not click again.
TEST(UiSystemRouting, PressAndReleaseBetweenTwoFramesClickOnce) {
  ButtonScene s;
  s.input.PointerDown(kOnButton);
  s.input.PointerUp(kOnButton);
  s.Frame();
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(s.input.IsPointerClaimedByUI());
  s.Frame();
  EXPECT_EQ(s.clicks, 1);
}

// The topmost graphic decides: a panel drawn over the button takes the press unless it lets
// the pointer through.
TEST(UiSystemRouting, AGraphicOnTopHidesTheButtonUnlessItIsNoRaycastTarget) {
  ButtonScene s;
  // Anchors from 0 to 1 with a zero size delta stretch the cover over the whole canvas.
  RectTransform& cover = s.AddRect("Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Image& image = cover.gameObject().AddComponent<Image>();
  image.SetColor({0, 0, 0, 0.5f});
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  // The cover has no Button, so it blocks the press without claiming the pointer.
  EXPECT_FALSE(s.input.IsPointerClaimedByUI());

  image.SetRaycastTarget(false);
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

// The claim made at press time survives the loss of its button until release, but the click does
// not.
TEST(UiSystemRouting, AButtonHiddenDuringThePressDoesNotClick) {
  ButtonScene s;
  s.Down(kOnButton);
  s.button->gameObject().SetActive(false);
  s.Frame();
  EXPECT_TRUE(s.input.IsPointerClaimedByUI());  // the world still must not see this press
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_EQ(s.ui.pressedControl(), nullptr);
}

TEST(UiSystemRouting, AButtonDestroyedDuringThePressIsForgotten) {
  ButtonScene s;
  s.Down(kOnButton);
  // s.button may dangle from here on, so the checks below read only the counter and the UI system.
  s.scene.Destroy(s.button->gameObject());
  s.Frame();
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_EQ(s.ui.pressedControl(), nullptr);
}

TEST(UiSystemRouting, AThrowingClickHandlerIsLoggedAndPlayGoesOn) {
  ButtonScene s;
  // Subscribed after the counting handler; the second press shows that the throw leaves the button
  // working.
  s.button->onClick().Subscribe([] { throw std::runtime_error("boom"); });
  LogCapture cap;
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "boom"));
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 2);
}

TEST(UiSystemRouting, CanvasesAreHitTopmostFirst) {
  ButtonScene s;
  GameObject& topObject = s.scene.CreateGameObject("Top");
  Canvas& top = topObject.AddComponent<Canvas>();
  GameObject& blocker = s.scene.CreateGameObject("Blocker", &topObject.transform());
  RectTransform& rt = RectTransform::Of(blocker);
  // Large enough to cover the press point as well, so the sorting order alone decides which button
  // is hit.
  rt.SetSizeDelta({2000, 2000});
  blocker.AddComponent<Image>();
  Button& other = blocker.AddComponent<Button>();
  int otherClicks = 0;
  other.onClick().Subscribe([&] { ++otherClicks; });

  top.SetSortingOrder(-1);  // below the button's canvas
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(otherClicks, 0);

  top.SetSortingOrder(1);
  s.Down(kOnButton);
  s.Up(kOnButton);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(otherClicks, 1);
}

// Canvases built by a scene builder join the UI system as they wake, after every reload too.
TEST(UiSystemRouting, ButtonsOfAReloadedSceneWork) {
  Scene scene;
  scene.Emplace<Screen>().SetSize(1080, 1920);
  Input& input = scene.Emplace<Input>();
  UiSystem& ui = scene.Emplace<UiSystem>(scene);
  // Lives outside the builder, so the total carries over the reload: 1 after the first round, 2
  // after the second.
  int clicks = 0;
  scene.Load("Panel", [&clicks](Scene& s) {
    GameObject& canvas = s.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& go = s.CreateGameObject("Button", &canvas.transform());
    RectTransform::Of(go).SetSizeDelta({400, 200});
    go.AddComponent<Image>();
    go.AddComponent<Button>().onClick().Subscribe([&clicks] { ++clicks; });
  });
  for (int round = 1; round <= 2; ++round) {
    input.PointerDown(kOnButton);
    scene.Step(0.03f);
    input.PointerUp(kOnButton);
    scene.Step(0.03f);
    EXPECT_EQ(clicks, round);
    // Still one after the reload, so the old canvas has left the system and the rebuilt one has
    // joined.
    EXPECT_EQ(ui.Canvases().size(), 1u);
    scene.Reload();
  }
}

TEST(UiSystemRender, WithoutAGlContextItOnlyLaysOut) {
  ButtonScene s;
  s.Frame();
  s.scene.Render(1080, 1920);
  const UiDrawList& list = s.ui.drawList();
  // Only the button's image draws; the canvas itself adds nothing.
  ASSERT_EQ(list.primitives.size(), 1u);
  const Rect bounds = Bounds(list.primitives[0].corners);
  EXPECT_NEAR(center(bounds).x, 540.0f, 0.01f);
  EXPECT_NEAR(center(bounds).y, 960.0f, 0.01f);
  // Half of 400 x 200, since the screen matches the reference resolution and the scale is 1.
  EXPECT_EQ(list.primitives[0].halfSize, (Vec2{200, 100}));
}

}  // namespace
}  // namespace engine::ui
