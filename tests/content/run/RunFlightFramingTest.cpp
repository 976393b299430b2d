// The flying view on a phone's 540 × 960 screen: through a low first-grade flight and a flight
// that reaches the 40 m ceiling, the character and the distance label stay on screen, the label
// stays beneath the character's feet, so the character never flies through it, and it keeps a
// readable height on screen while the view pulls back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rungame/RunGamePlayerModel.h"
#include "tests/content/support/RunDriver.h"
#include "ui/JumpScoreCanvas.h"

namespace {

using testing_support::RunDriver;

struct Framing {
  int frames = 0;         // frames of the flight seen through the flying view
  float apex = 0;         // the character's greatest height
  float lowestHead = 1;   // viewport y of the head, lowest
  float highestHead = 0;  // and highest
  float lowestLabel = 1;  // viewport y of the label's bottom edge, lowest
  float labelHeight = 1;  // the label's viewport height, least
  float leftmost = 1;     // viewport x of the feet and the label's middle, least
  float rightmost = 0;    // and greatest
  float worstGap = 1;     // the least viewport height between the feet and the label's top
};

Framing FlyAndWatch(int stageIndex, int jetpackGrade) {
  RunDriver d([&](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 4;
    store.stageIndex = stageIndex;
    store.player.jetpackGrade = jetpackGrade;
  });
  d.TapStart();
  RunGame::RunGamePlayerController& runner = d.Runner();
  EXPECT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  engine::Input& input = engine::Input::Of(d.scene());
  input.PointerDown(d.ScreenMiddle());

  Framing f;
  auto* brain = d.scene().Get<engine::CameraBrain>();
  const engine::Transform& model = runner.playerModel->transform();
  engine::GameObject& label = d.Run().jumpScoreCanvas->gameObject();
  auto& labelRect = engine::ui::RectTransform::Of(label);
  d.StepUntil(
      [&] {
        if (runner.PlayerState() == RunGame::RunGamePlayerState::Landed) return true;
        const bool flyingView =
            brain->activeVirtualCamera() == d.Run().flyingCamera.Get() && !brain->isBlending();
        if (!flyingView || !label.activeInHierarchy()) return false;
        const engine::Camera& camera = *engine::Camera::main(d.scene());
        const engine::Vec3 feet = camera.WorldToViewportPoint(model.position());
        const engine::Vec3 head =
            camera.WorldToViewportPoint(model.position() + engine::Vec3(0, 1.8f, 0));
        float top = 0, bottom = 1, middleX = 0;
        for (const engine::Vec3& corner : labelRect.GetWorldCorners()) {
          const engine::Vec3 v = camera.WorldToViewportPoint(corner);
          top = std::max(top, v.y);
          bottom = std::min(bottom, v.y);
          middleX += v.x / 4;
        }
        ++f.frames;
        f.apex = std::max(f.apex, model.position().y);
        f.lowestHead = std::min(f.lowestHead, head.y);
        f.highestHead = std::max(f.highestHead, head.y);
        f.lowestLabel = std::min(f.lowestLabel, bottom);
        f.labelHeight = std::min(f.labelHeight, top - bottom);
        f.leftmost = std::min({f.leftmost, feet.x, middleX});
        f.rightmost = std::max({f.rightmost, feet.x, middleX});
        f.worstGap = std::min(f.worstGap, feet.y - top);
        return false;
      },
      40.0f);
  input.PointerUp(d.ScreenMiddle());
  return f;
}

TEST(RunFlightFraming, TheCharacterAndTheDistanceLabelStayOnScreenAndApart) {
  struct Case {
    int stageIndex, jetpackGrade;
    float minApex;  // how high the flight goes at least
  };
  for (const Case& c : {Case{0, 0, 9.0f}, Case{11, 11, 38.0f}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stageIndex + 1));
    const Framing f = FlyAndWatch(c.stageIndex, c.jetpackGrade);
    ASSERT_GT(f.frames, 30);
    EXPECT_GT(f.apex, c.minApex);
    EXPECT_LT(f.highestHead, 0.95f) << "the head stays below the top of the screen";
    EXPECT_GT(f.lowestHead, 0.05f);
    EXPECT_GT(f.lowestLabel, 0.0f) << "the label stays above the bottom of the screen";
    EXPECT_GT(f.labelHeight, 0.08f) << "about a tenth of the screen, near or far";
    EXPECT_GT(f.leftmost, 0.05f);
    EXPECT_LT(f.rightmost, 0.95f);
    EXPECT_GT(f.worstGap, 0.0f) << "the label's top stays beneath the feet";
  }
}

}  // namespace
