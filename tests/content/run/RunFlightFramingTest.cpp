// The flying view on a phone's 540 × 960 screen: through a low first-grade flight and a flight
// that reaches the 40 m ceiling, the character and the distance label stay on screen, the label
// stays beneath the character's feet, so the character never flies through it, and it keeps a
// readable height on screen while the view pulls back; the character keeps at least 90 px of a
// 960 px screen, and neither the judgement pop-up nor the record wall lies over it or the label.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rungame/HighScoreWall.h"
#include "rungame/JumpJudgeEffect.h"
#include "rungame/RunGamePlayerModel.h"
#include "tests/content/support/RunDriver.h"
#include "tests/content/support/ScreenBox.h"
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
  for (const Case& c : {Case{0, 0, 9.0f}, Case{11, 11, 28.0f}}) {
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

namespace {

using testing_support::Overlap;
using testing_support::ScreenBoxOf;

// The screen rectangle of a world-space rectangle's corners.
engine::Rect ProjectedRect(const engine::Camera& camera, engine::ui::RectTransform& rect) {
  engine::Vec2 lo(1e9f), hi(-1e9f);
  for (const engine::Vec3& corner : rect.GetWorldCorners()) {
    const engine::Vec3 s = camera.WorldToScreenPoint(corner);
    lo = glm::min(lo, engine::Vec2(s.x, s.y));
    hi = glm::max(hi, engine::Vec2(s.x, s.y));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The pixels a screen text's letters take: its preferred size around its rectangle's middle.
engine::Rect GlyphRect(engine::ui::Text& text) {
  auto& rect = engine::ui::RectTransform::Of(text.gameObject());
  const engine::Rect r = rect.screenRect();
  const float scale = r.height / rect.rect().height;
  const float w = text.preferredWidth() * scale, h = text.preferredHeight() * scale;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

struct Covering {
  int frames = 0;              // flight frames
  int blendFrames = 0;         // of them, frames of the swap from the running view
  float leastHeight = 1e9f;    // the character's screen height, least, px
  int popUpFrames = 0;         // frames with the judgement pop-up up
  int popUpOverCharacter = 0;  // of them, frames it overlaps the character
  int popUpOverLabel = 0;      // or the distance label
  int wallFrames = 0;          // frames with the record wall shown
  int wallOverCharacter = 0;   // of them, frames it lies over the character
  int wallOverLabel = 0;       // or over the distance label
};

// One flight held through, from a record that has flown the stage before to recordMetres.
Covering WatchTheFlight(int stageIndex, int jetpackGrade, double recordMetres) {
  RunDriver d([&](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 4;
    store.stageIndex = stageIndex;
    store.player.jetpackGrade = jetpackGrade;
    store.highScoreByStage[static_cast<size_t>(stageIndex)] = recordMetres;
  });
  EXPECT_EQ(d.scene().Get<engine::Screen>()->height(), 960);
  d.TapStart();
  RunGame::RunGamePlayerController& runner = d.Runner();
  EXPECT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  engine::Input& input = engine::Input::Of(d.scene());
  input.PointerDown(d.ScreenMiddle());

  Covering c;
  auto* brain = d.scene().Get<engine::CameraBrain>();
  engine::GameObject& model = runner.playerModel->gameObject();
  engine::GameObject& label = d.Run().jumpScoreCanvas->gameObject();
  RunGame::HighScoreWall& wall = *d.Run().highScoreWall;
  const RunGame::JumpJudgeEffect& judge = *d.Run().jumpJudgeEffect;
  d.StepUntil(
      [&] {
        if (runner.PlayerState() == RunGame::RunGamePlayerState::Landed) return true;
        if (runner.PlayerState() != RunGame::RunGamePlayerState::Flying) return false;
        const engine::Camera& camera = *engine::Camera::main(d.scene());
        const testing_support::ScreenBox body = ScreenBoxOf(camera, model);
        ++c.frames;
        c.leastHeight = std::min(c.leastHeight, body.rect.height);
        // The pop-up and the wall are checked from the take-off on, the swap of views included.
        c.blendFrames += brain->isBlending();
        const bool labelShown = label.activeInHierarchy();
        const engine::Rect labelRect =
            labelShown ? ProjectedRect(camera, engine::ui::RectTransform::Of(label))
                       : engine::Rect{};
        for (const engine::Ref<engine::GameObject>& popUp :
             {judge.perfect, judge.great, judge.good}) {
          if (!popUp || !popUp->activeInHierarchy()) continue;
          ++c.popUpFrames;
          const engine::Rect glyphs = GlyphRect(*popUp->GetComponentInChildren<engine::ui::Text>());
          c.popUpOverCharacter += Overlap(glyphs, body.rect);
          c.popUpOverLabel += labelShown && Overlap(glyphs, labelRect);
        }
        if (wall.IsActive()) {
          ++c.wallFrames;
          auto& wallRect = engine::ui::RectTransform::Of(wall.gameObject());
          const engine::Rect board = ProjectedRect(camera, wallRect);
          // The wall is drawn over the world: it covers what it overlaps on the screen.
          c.wallOverCharacter += Overlap(board, body.rect);
          c.wallOverLabel += labelShown && Overlap(board, labelRect);
        }
        return false;
      },
      40.0f);
  input.PointerUp(d.ScreenMiddle());
  return c;
}

TEST(RunFlightFraming, TheCharacterStaysTallAndThePopUpAndTheRecordWallLeaveItAndTheLabelClear) {
  struct Case {
    int stageIndex, jetpackGrade;
    double record;  // metres: the wall stands there once the flight comes within 200 m
  };
  // A first-grade flight past an old record and short of one, and a 40 m high flight.
  for (const Case& k : {Case{0, 0, 90.0}, Case{0, 0, 112.0}, Case{11, 11, 600.0}}) {
    SCOPED_TRACE("stage " + std::to_string(k.stageIndex + 1) + ", record " +
                 std::to_string(int(k.record)));
    const Covering c = WatchTheFlight(k.stageIndex, k.jetpackGrade, k.record);
    ASSERT_GT(c.frames, 30);
    EXPECT_GT(c.blendFrames, 3);
    EXPECT_GE(c.leastHeight, 90.0f) << "pixels of a 960 px screen";
    EXPECT_GT(c.popUpFrames, 10);
    EXPECT_EQ(c.popUpOverCharacter, 0);
    EXPECT_EQ(c.popUpOverLabel, 0);
    EXPECT_GT(c.wallFrames, 10);
    EXPECT_EQ(c.wallOverCharacter, 0);
    EXPECT_EQ(c.wallOverLabel, 0);
  }
}

}  // namespace
