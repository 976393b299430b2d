// The game scene as a player sees it on a phone-sized frame: the start button, the hint card,
// the corner gear, the run's texts and the judgement pop-up keep off the character and the goal
// balloon, and no opaque part of the goal arch comes between the flying view and the character.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/GoalOilReceiver.h"
#include "rungame/GoalArea.h"
#include "rungame/JumpJudgeEffect.h"
#include "rungame/RunGamePlayerModel.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/RunDriver.h"
#include "tests/content/support/SandboxDriver.h"
#include "tests/content/support/ScreenBox.h"
#include "ui/FuelPanel.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"
#include "ui/SalesGoalBalloon.h"

namespace {

using engine::ui::RectTransform;
using testing_support::Overlap;
using testing_support::RunDriver;
using testing_support::SandboxDriver;
using testing_support::ScreenBox;
using testing_support::ScreenBoxOf;

// A phone screen: its size and safe area (empty: the whole screen).
struct Phone {
  const char* name;   // for messages
  int width;          // pixels
  int height;         // pixels
  engine::Rect safe;  // from the bottom-left
};

// The empty safe area stands for the whole screen, so nothing is cut off here.
const Phone kPlain{"540 x 960", 540, 960, {}};
// The safe area runs from 60 to 870 of 960 pixels, which leaves a strip of 60 at the bottom and
// one of 90 at the top that the interface should keep out of.
const Phone kNotched{"540 x 960 notched", 540, 960, {0, 60, 540, 810}};
// Here the safe area ends at 60 + 2250 = 2310, so again 90 pixels are cut at the top, on a frame
// that is much taller for its width.
const Phone kTall{"1080 x 2400 notched", 1080, 2400, {0, 60, 1080, 2250}};

// The game at its start panel on phone, the saved record changed by saved.
struct StartScreen {
  StartScreen(const Phone& phone, std::function<void(Store::PermanentStore&)> saved)
      : d(std::move(saved), /*closeStartPanel=*/false) {
    // The size and safe area are set on a scene that is already running, which is why the frames
    // after them are needed before any rectangle is read.
    engine::Screen& screen = *d.scene.Get<engine::Screen>();
    screen.SetSize(phone.width, phone.height);
    screen.SetSafeArea(phone.safe);
    d.Frames(30);  // the layout and the camera follow the screen
  }
  // Projects the character through the main camera as it stands now, so the box is good only until
  // the next frame moves either of them.
  ScreenBox Character() {
    return ScreenBoxOf(*engine::Camera::main(d.scene), d.player->gameObject());
  }
  // The name must exist in the scene, as the result of the search is used without a check.
  engine::Rect Named(const char* name) {
    return RectTransform::Of(*d.scene.Find(name)).screenRect();
  }

  SandboxDriver d;  // the game
};

void PastTheFirstRun(Store::PermanentStore& store) {
  store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
}

// Used in failure messages only. The parts are cut to whole pixels, so 270.6 prints as 270, and an
// overlap of less than a pixel may not show in the printed numbers.
std::string Describe(const engine::Rect& r) {
  return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
         std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
}

TEST(PhoneScaleLook, TheStartButtonLeavesTheCharacterClearOnPlainNotchedAndTallScreens) {
  for (const Phone& phone : {kPlain, kNotched, kTall}) {
    StartScreen s(phone, nullptr);
    UI::IdleGameStartPanel& panel = *IdleGameController::Instance()->gameStartPanel;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy()) << phone.name;
    const engine::Rect button = panel.startButton->screenRect();
    const ScreenBox character = s.Character();
    // A character outside the view could not overlap the button, so the checks below would pass
    // without proving anything.
    ASSERT_TRUE(character.visible) << phone.name;
    EXPECT_FALSE(Overlap(button, character.rect)) << phone.name << ": button " << Describe(button)
                                                  << ", character " << Describe(character.rect);
    // Below the feet, not beside them.
    EXPECT_LT(button.y + button.height, character.rect.y) << phone.name;
  }
}

TEST(PhoneScaleLook, AtTheSecondStagesStartTheHintCardAndTheGearLeaveTheGoalBalloonClear) {
  for (const Phone& phone : {kPlain, kNotched}) {
    StartScreen s(phone, [](Store::PermanentStore& store) {
      PastTheFirstRun(store);
      store.stageIndex = 1;
      store.money = 1000;  // a jetpack grade can be bought: the hint shows
    });
    s.d.TapStartButton();
    // The camera shows the jetpack shop, comes back, and the character may move.
    ASSERT_TRUE(s.d.StepUntil([&] { return s.d.player->playerMove->inputEnabled(); }, 5.0f));
    s.d.Frames(30);
    IdleGameController& idle = *IdleGameController::Instance();
    // The card must be on screen for the overlap checks to mean something; the width check on the
    // balloon below serves the same end.
    ASSERT_TRUE(idle.idleTutorialPanel->background->gameObject().activeInHierarchy())
        << phone.name << ": the hint card is shown";
    const engine::Rect balloon =
        RectTransform::Of(idle.goalOilReceiver->GetSalesGoalBalloon()->gameObject()).screenRect();
    ASSERT_GT(balloon.width, 0.0f) << phone.name;
    const engine::Rect card = s.Named("IdleTutorialPanel");
    const engine::Rect gear = s.Named("SettingsButton");
    EXPECT_FALSE(Overlap(card, balloon))
        << phone.name << ": card " << Describe(card) << ", balloon " << Describe(balloon);
    EXPECT_FALSE(Overlap(gear, balloon))
        << phone.name << ": gear " << Describe(gear) << ", balloon " << Describe(balloon);
    // The top edge is checked on its own, because a balloon pushed out above the frame would also
    // be clear of the card and the gear.
    EXPECT_LE(balloon.y + balloon.height, float(phone.height)) << phone.name << ": in the frame";
  }
}

// The run phase on a plain 540 × 960 screen, past the first flight, at a stage and a grade.
RunDriver RunAt(int stageIndex, int jetpackGrade) {
  // The values are captured by copy, so the function does not depend on these parameters if the
  // driver keeps it. The driver is built directly in the caller's variable.
  return RunDriver([=](Store::PermanentStore& store) {
    PastTheFirstRun(store);
    store.stageIndex = stageIndex;
    store.player.jetpackGrade = jetpackGrade;
  });
}

// Measures the player's model only, so other objects belonging to the runner do not enlarge the
// box.
ScreenBox Runner(RunDriver& d) {
  return ScreenBoxOf(*engine::Camera::main(d.scene()), d.Runner().playerModel->gameObject());
}

TEST(PhoneScaleLook, TheRunsTipStartButtonAndTapHintNeverCrossTheRunningCharacter) {
  RunDriver d = RunAt(0, 0);
  d.Frames(15);
  UI::RunGameStartPanel& panel = *d.Run().gameStartPanel;
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  // The tip is found by its object name among the panel's children, so renaming that object makes
  // the assertion below fail.
  engine::GameObject* tip = nullptr;
  for (auto* rect : panel.gameObject().GetComponentsInChildren<RectTransform>())
    if (rect->gameObject().name() == "Tip") tip = &rect->gameObject();
  ASSERT_TRUE(tip);
  // Taken before the start is tapped, while the character still stands, because the tip and the
  // button belong to the panel shown at that time.
  const ScreenBox standing = Runner(d);
  EXPECT_FALSE(Overlap(RectTransform::Of(*tip).screenRect(), standing.rect));
  EXPECT_FALSE(Overlap(panel.startButton->screenRect(), standing.rect));

  d.TapStart();
  engine::ui::Text& hint = *d.Run().runTutorialPanel->tapInstruction;
  // The gauge's rectangle is read once, while the hint's and the character's are read anew in each
  // frame.
  const engine::Rect gauge = RectTransform::Of(d.Run().fuelPanel->gameObject()).screenRect();
  int shown = 0;
  // Runs until the character can take off, or for 300 frames, ten seconds, at most.
  for (int frame = 0; frame < 300 && !d.Runner().CanTakeOff(); ++frame) {
    d.Frames(1);
    if (!hint.gameObject().activeInHierarchy()) continue;
    // Counts the frames that were really compared; without the check on it after the loop, a hint
    // that never appears would let the test pass.
    ++shown;
    const engine::Rect r = RectTransform::Of(hint.gameObject()).screenRect();
    ASSERT_FALSE(Overlap(r, Runner(d).rect)) << "frame " << frame << ": hint " << Describe(r)
                                             << ", character " << Describe(Runner(d).rect);
    ASSERT_FALSE(Overlap(r, gauge)) << "frame " << frame << ": the fuel gauge";
  }
  EXPECT_GT(shown, 10) << "the hint shows while the character runs";
}

// Perfect flights of the first grade on the first stage, a middle and a high one.
struct Flight {
  int stageIndex;    // the saved stage
  int jetpackGrade;  // the saved jetpack grade
};
// Both numbers count from zero, as in the saved record: {7, 6} is stage 8 with grade 7, which is
// how the failure messages print it.
const Flight kFlights[] = {{0, 0}, {7, 6}, {10, 8}};

TEST(PhoneScaleLook, ThePerfectPopUpNeverCoversTheRisingCharacterWhileItShows) {
  for (const Flight& f : kFlights) {
    RunDriver d = RunAt(f.stageIndex, f.jetpackGrade);
    d.TapStart();
    ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
    // The timing is read in the first frame that allows a take-off, and the press follows with no
    // step in between, so the jump is judged Perfect and this pop-up is the one that shows.
    ASSERT_EQ(d.Runner().TapTiming(), RunGame::TapTimingJudge::Perfect);
    // The finger stays down through the whole loop and is lifted only after it, so the character
    // keeps rising while the pop-up is compared with it.
    engine::Input::Of(d.scene()).PointerDown(d.ScreenMiddle());
    engine::GameObject& popUp = *d.Run().jumpJudgeEffect->perfect;
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {  // two seconds: the pop-up's 1.5 and more
      d.Frames(1);
      if (!popUp.activeInHierarchy()) continue;
      ++shown;
      const engine::Rect r = RectTransform::Of(popUp).screenRect();
      ASSERT_FALSE(Overlap(r, Runner(d).rect))
          << "stage " << f.stageIndex + 1 << " grade " << f.jetpackGrade + 1 << " frame " << frame
          << ": pop-up " << Describe(r) << ", character " << Describe(Runner(d).rect);
    }
    // A second and a half is 45 frames at 30 a second; asking for 44 leaves one frame for the
    // edges of the interval.
    EXPECT_GE(shown, 44) << "the pop-up shows for a second and a half";
    engine::Input::Of(d.scene()).PointerUp(d.ScreenMiddle());
  }
}

TEST(PhoneScaleLook,
     WhateverPartOfTheGoalArchComesBetweenTheViewAndTheFlyingCharacterIsSeeThrough) {
  for (const Flight& f : kFlights) {
    RunDriver d = RunAt(f.stageIndex, f.jetpackGrade);
    d.TapStart();
    ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
    engine::Input::Of(d.scene()).PointerDown(d.ScreenMiddle());
    auto* goal = d.scene().FindObjectOfType<RunGame::GoalArea>();
    ASSERT_TRUE(goal);
    const auto parts = goal->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    // Counts each part once for every frame in which it is in front, so it can exceed the number
    // of parts.
    int inFront = 0;
    // At most 20 seconds of flight; the loop normally ends at the landing, and the state check
    // after it fails if the time ran out first.
    for (int frame = 0; frame < 600; ++frame) {
      d.Frames(1);
      if (d.Runner().PlayerState() == RunGame::RunGamePlayerState::Landed) break;
      const engine::Camera& camera = *engine::Camera::main(d.scene());
      const ScreenBox character = Runner(d);
      // The middle of the character's depth range is compared with the middle of each part's. A
      // part from 4 to 6 has its middle at 5 and lies in front of a character from 7 to 9, whose
      // middle is 8.
      const float characterDepth = (character.nearest + character.furthest) * 0.5f;
      for (engine::MeshRenderer* part : parts) {
        const ScreenBox box = ScreenBoxOf(camera, part->gameObject());
        if (!box.visible || !Overlap(box.rect, character.rect)) continue;
        if ((box.nearest + box.furthest) * 0.5f >= characterDepth) continue;  // behind it
        ++inFront;
        // The material is read in each frame, so a part may be opaque at other times as long as it
        // is at most half opaque whenever it is in front. The loop goes on after a failure, so all
        // such parts are reported.
        EXPECT_LE(part->sharedMaterial()->color().a, 0.5f)
            << "stage " << f.stageIndex + 1 << " grade " << f.jetpackGrade + 1 << " frame " << frame
            << ": " << part->gameObject().name() << " hides the character";
      }
    }
    EXPECT_EQ(d.Runner().PlayerState(), RunGame::RunGamePlayerState::Landed);
    engine::Input::Of(d.scene()).PointerUp(d.ScreenMiddle());
    // Only the first flight must have had a part in front; on the others the arch may never come
    // between, and the loop then has nothing to compare.
    if (f.stageIndex == 0) {
      EXPECT_GT(inFront, 0) << "the first flight looks across the beam";
    }
  }
}

}  // namespace
