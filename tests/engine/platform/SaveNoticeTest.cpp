// The notice a host shows while progress cannot be saved: its text, once per spell of failing
// saves, for six seconds of real time, drawn above the game's UI without catching touches.
#include "engine/platform/SaveNotice.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::platform {
namespace {

class SaveNoticeTest : public testing::Test {
 protected:
  // One frame of 1/30 s in which the host reports `failure`.
  void Frame(const std::string& failure) {
    notice.Update(failure);
    scene.Step(1.0f / 30.0f);
  }
  void Frames(int count, const std::string& failure) {
    for (int i = 0; i < count; ++i)
      Frame(failure);
  }

  Scene scene;
  Screen& screen = scene.Emplace<Screen>();
  Input& input = scene.Emplace<Input>();
  ui::UiSystem& ui = scene.Emplace<ui::UiSystem>(scene);
  SaveNotice notice{scene};
};

TEST_F(SaveNoticeTest, ShowsTheReasonOnceForSixSecondsWhileSavesKeepFailing) {
  Frames(30, "");
  EXPECT_EQ(notice.shownText(), "");
  EXPECT_TRUE(ui.Canvases().empty()) << "nothing is made while saves work";

  Frame("No space left on device");
  EXPECT_EQ(notice.shownText(), "Progress can't be saved: No space left on device");
  Frames(178, "No space left on device");  // 5.9 s after it appeared
  EXPECT_EQ(notice.shownText(), "Progress can't be saved: No space left on device");
  Frames(3, "No space left on device");  // 6 s
  EXPECT_EQ(notice.shownText(), "");
  Frames(600, "No space left on device");  // twenty more seconds of failed saves
  EXPECT_EQ(notice.shownText(), "") << "not again at every failed save";

  // After a save that worked, the next failure is news again.
  Frame("");
  Frame("Read-only file system");
  EXPECT_EQ(notice.shownText(), "Progress can't be saved: Read-only file system");
}

TEST_F(SaveNoticeTest, StaysForSixSecondsOfRealTimeWhenTheGameIsPaused) {
  scene.time().SetTimeScale(0.0f);
  Frame("disk full");
  Frames(178, "disk full");
  EXPECT_EQ(notice.shownText(), "Progress can't be saved: disk full");
  Frames(3, "disk full");
  EXPECT_EQ(notice.shownText(), "");
}

TEST_F(SaveNoticeTest, IsDrawnAboveEveryCanvasAndLetsTouchesThrough) {
  scene.CreateGameObject("GameCanvas").AddComponent<ui::Canvas>().SetSortingOrder(1000);
  Frames(2, "disk full");
  const auto canvases = ui.Canvases();
  ASSERT_EQ(canvases.size(), 2u);
  EXPECT_EQ(canvases.back()->gameObject().name(), "SaveNotice") << "drawn last, on top";
  EXPECT_FALSE(ui.BuildDrawList().primitives.empty());
  // The box spans the top of the screen; a touch there still reaches the game.
  EXPECT_EQ(ui.RaycastTop({screen.width() * 0.5f, screen.height() - 100.0f}), nullptr);
}

}  // namespace
}  // namespace engine::platform
