// The stage clear drawn as a player sees it (headless GL through EGL): from the tap on START of a
// stage whose goal the record already meets, through the banner, the walk to the gate and the
// change of camera, to a second of the run field, no picture is more than 80 % one colour — the
// move to the run field far away is a cut, not a swoop over empty ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessGraphics.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

using testing_support::SandboxDriver;

constexpr int kWidth = 270;  // a 540 × 960 screen at half size
constexpr int kHeight = 480;

// The share of the picture taken by its most common colour (16 levels a channel).
float LargestColourShare(const std::vector<std::uint8_t>& rgba) {
  std::vector<int> counts(16 * 16 * 16, 0);
  const std::size_t pixels = rgba.size() / 4;
  for (std::size_t i = 0; i < pixels; ++i)
    ++counts[(rgba[i * 4] >> 4) * 256 + (rgba[i * 4 + 1] >> 4) * 16 + (rgba[i * 4 + 2] >> 4)];
  return float(*std::max_element(counts.begin(), counts.end())) / float(pixels);
}

TEST(StageClearPicture, FromTheClearToTheRunFieldNoFrameIsMoreThanEightyPercentOneColour) {
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
        store.stageIndex = 1;
        store.goal.chargedCounts = {99, 99};  // the goal is met: START clears the stage
      },
      /*closeStartPanel=*/false);
  if (!engine::platform::HeadlessGraphics::Of(d.scene).available())
    GTEST_SKIP() << "no surfaceless EGL on this machine";
  d.scene.Get<engine::Screen>()->SetSize(kWidth, kHeight);
  d.Frames(2);
  d.TapStartButton();
  ASSERT_TRUE(IdleGameController::Instance()->StageIsCleared());
  int frames = 0, onTheRunField = 0;
  float worst = 0.0f;
  int worstFrame = -1;
  for (; frames < 450 && onTheRunField < 30; ++frames) {  // at most 15 s; a second of the run
    d.Frames(1);
    const float share =
        LargestColourShare(engine::platform::CaptureFrame(d.scene, kWidth, kHeight));
    if (share > worst) worst = share, worstFrame = frames;
    // The run field lies far to the east of the idle field.
    if (engine::Camera::main(d.scene)->transform().position().x > 200.0f) ++onTheRunField;
  }
  EXPECT_EQ(onTheRunField, 30) << "the run field shows";
  EXPECT_GT(frames, 45) << "the walk to the gate takes more than a second and a half";
  EXPECT_LE(worst, 0.8f) << "frame " << worstFrame << " of the clear";
}

}  // namespace
