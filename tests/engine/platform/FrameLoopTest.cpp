// The frame loop's screen: the framebuffer size and the safe area the host's edge cuts leave,
// kept in step through a resize, and the headless host passing its options' size and cuts on.
#include "engine/platform/FrameLoop.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessHost.h"

namespace {

using engine::platform::FrameLoop;
using engine::platform::ScreenInsets;

void ExpectRect(const engine::Rect& r, float x, float y, float width, float height) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, width);
  EXPECT_FLOAT_EQ(r.height, height);
}

TEST(FrameLoopTest, TheSafeAreaFollowsTheFramebufferThroughAResize) {
  engine::Scene scene;
  FrameLoop loop(scene);
  loop.SetSafeAreaInsets(ScreenInsets{10, 90, 20, 60});
  loop.SetFramebufferSize(1080, 2400);
  const engine::Screen& screen = *scene.Get<engine::Screen>();
  EXPECT_EQ(screen.width(), 1080);
  EXPECT_EQ(screen.height(), 2400);
  ExpectRect(screen.safeArea(), 10, 60, 1050, 2250);

  loop.SetFramebufferSize(540, 960);  // the window is made smaller
  ExpectRect(screen.safeArea(), 10, 60, 510, 810);

  loop.SetFramebufferSize(20, 100);  // so small that the cuts leave nothing: the whole screen
  ExpectRect(screen.safeArea(), 0, 0, 20, 100);
}

// Remembers the screen it saw in its last frame.
class ScreenProbe : public engine::Behaviour {
 public:
  int width = 0, height = 0;  // the screen's size, pixels
  engine::Rect safeArea;      // its safe area, pixels

 protected:
  void Update() override {
    const engine::Screen& screen = *scene().Get<engine::Screen>();
    width = screen.width();
    height = screen.height();
    safeArea = screen.safeArea();
  }
};

TEST(FrameLoopTest, TheHeadlessHostShowsTheGameItsOptionsSizeAndSafeArea) {
  engine::Scene scene;
  auto& probe = scene.CreateGameObject("probe").AddComponent<ScreenProbe>();
  engine::platform::HostOptions options;
  options.width = 1080;
  options.height = 2400;
  options.safeAreaInsets = ScreenInsets{0, 90, 0, 60};
  options.maxFrames = 1;
  EXPECT_EQ(engine::platform::RunHeadless(scene, options), engine::platform::kExitOk);
  EXPECT_EQ(probe.width, 1080);
  EXPECT_EQ(probe.height, 2400);
  ExpectRect(probe.safeArea, 0, 60, 1080, 2250);
}

}  // namespace
