// The tutorial's step table on a small idle scene: the stage and the saved counters decide the
// step, each step shows its arrow and (after the first frame) swings the camera once, the goal
// tank opens at step 5, and a restart resumes in one frame.
#include "stage/Tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "game/CameraController.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

// The saved lifetime counters the tutorial reads, and the changer's output pile.
struct Counters {
  int getOil01 = 0;      // red oil picked up
  int putToChanger = 0;  // red oil put into the changer
  int outputPile = 0;    // yellow oil lying in the changer's output pile
  int getOil02 = 0;      // yellow oil picked up
  int putToGoal = 0;     // units put into the goal tank
};

void Apply(Store::PermanentStore& store, const Counters& c) {
  store.stats.getOil01CountTotal = c.getOil01;
  store.stats.putToOilChangerCountTotal = c.putToChanger;
  store.oilChanger.stock.distributions = c.outputPile;
  store.stats.getOil02CountTotal = c.getOil02;
  store.stats.putToGoalOilReceiverCountTotal = c.putToGoal;
}

// The idle controller with the tutorial, its five arrows, bare facilities to point at, the stick,
// and the cameras: the idle main camera (live) and the camera controller with its focus cameras.
class TutorialScene {
 public:
  // loaded changes the saved record before anything starts; panelClosed closes the start panel
  // before the first frame, as a resume with the panel already gone would find it.
  explicit TutorialScene(IdleField::Loaded loaded = nullptr, bool panelClosed = false)
      : field(
            [this, panelClosed](engine::Scene& s, IdleGameController& idle) {
              Build(s, idle);
              if (panelClosed) idle.MarkStartPanelClosed();
            },
            std::move(loaded)) {}

  Tutorial& tutorial() { return *field.idle->GetComponent<Tutorial>(); }
  void CloseStartPanel() { field.idle->OnCloseStartPanel(); }
  // The names of the arrows shown, in the order of the step table.
  std::string ShownArrows() {
    std::string shown;
    for (engine::GameObject* arrow : arrows)
      if (arrow->activeSelf()) shown += (shown.empty() ? "" : " ") + arrow->name();
    return shown;
  }
  // What the live camera shows: "main", or the facility a focus camera follows.
  std::string Showing() {
    const engine::VirtualCamera* live = brain->activeVirtualCamera();
    if (live == main) return "main";
    const engine::Transform* follow = live ? live->follow() : nullptr;
    return follow ? follow->gameObject().name() : "nothing";
  }
  bool StickFree() { return move->inputEnabled(); }
  int CameraMoves() { return CameraController::TemporarilyFocusCount(); }

  // Set while the field is built, so declared before it.
  engine::CameraBrain* brain = nullptr;     // the scene's camera brain
  engine::VirtualCamera* main = nullptr;    // the idle main camera
  PlayerMove* move = nullptr;               // the stick
  GoalOilReceiver* goal = nullptr;          // the goal tank
  std::vector<engine::GameObject*> arrows;  // jack, intake, output, goal, shop
  IdleField field;                          // the scene

 private:
  void Build(engine::Scene& s, IdleGameController& idle) {
    brain = &s.Emplace<engine::CameraBrain>(s);
    auto& cameraObject = s.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    auto camera = [&s](const char* name, int priority) {
      auto& vc = s.CreateGameObject(name).AddComponent<engine::VirtualCamera>();
      vc.SetPriority(priority);
      return &vc;
    };
    main = camera("IdleMainCamera", 10);
    idle.idleMainCamera = main;
    auto& controller = s.CreateGameObject("CameraController").AddComponent<CameraController>();
    controller.temporarilyFocusCamera1 = camera("Focus1", 0);
    controller.temporarilyFocusCamera2 = camera("Focus2", 0);

    move = &s.CreateGameObject("Player").AddComponent<PlayerMove>();
    idle.playerMove = move;
    idle.oilJack = &s.CreateGameObject("OilJack").AddComponent<OilJack>();
    idle.oilChanger = &s.CreateGameObject("OilChanger").AddComponent<OilChanger>();
    goal = &s.CreateGameObject("GoalOilReceiver").AddComponent<GoalOilReceiver>();
    idle.goalOilReceiver = goal;

    auto& tutorial = idle.gameObject().AddComponent<Tutorial>();
    for (const char* name :
         {"OilJackArrow", "OilChangerSourcesArrow", "OilChangerDistributionsArrow",
          "GoalOilReceiverArrow", "JetpackShopArrow"})
      arrows.push_back(&s.CreateGameObject(name));  // shown until the tutorial starts
    tutorial.oilJackArrow = arrows[0];
    tutorial.oilChangerSourcesArrow = arrows[1];
    tutorial.oilChangerDistributionsArrow = arrows[2];
    tutorial.goalOilReceiverArrow = arrows[3];
    tutorial.jetpackShopArrow = arrows[4];
  }
};

TEST(Tutorial, OutsideTheFirstStageOrAfterAFirstLandingItIsDoneOnTheFirstFrame) {
  struct Case {
    const char* name;
    int stageIndex;
    int jumpCompleteCountTotal;
  };
  for (const Case& c : {Case{"stage index 1", 1, 0}, Case{"a landing on stage index 0", 0, 1}}) {
    TutorialScene t([&c](Store::PermanentStore& store) {
      store.stageIndex = c.stageIndex;
      store.stats.jumpCompleteCountTotal = c.jumpCompleteCountTotal;
    });
    // The scene has stepped its first frame; the start panel is still open.
    EXPECT_TRUE(t.tutorial().IsCompleted()) << c.name;
    EXPECT_TRUE(t.tutorial().CanPutItemsToGoal()) << c.name;
    EXPECT_TRUE(t.goal->IsWorking()) << c.name;
    EXPECT_EQ(t.tutorial().step(), 0) << c.name;
    EXPECT_EQ(t.ShownArrows(), "") << c.name;
    t.CloseStartPanel();
    t.field.Frames(2);
    EXPECT_EQ(t.ShownArrows(), "") << c.name;
    EXPECT_EQ(t.CameraMoves(), 0) << c.name;
  }
}

TEST(Tutorial, NothingHappensUntilTheStartPanelClosesThenTheOilJackIsShownForTwoSeconds) {
  TutorialScene t;
  t.field.Frames(30);
  EXPECT_EQ(t.tutorial().step(), 0);
  EXPECT_EQ(t.ShownArrows(), "") << "hidden at start";
  EXPECT_EQ(t.CameraMoves(), 0);
  EXPECT_FALSE(t.goal->IsWorking()) << "the goal waits for step 5";

  t.CloseStartPanel();
  t.field.Frames(1);
  EXPECT_EQ(t.tutorial().step(), 1);
  EXPECT_EQ(t.ShownArrows(), "OilJackArrow");
  EXPECT_EQ(t.CameraMoves(), 1);
  EXPECT_EQ(t.Showing(), "OilJack");
  EXPECT_FALSE(t.StickFree());
  t.field.Seconds(1.9);
  EXPECT_EQ(t.Showing(), "OilJack") << "at 1.9 s";
  t.field.Seconds(0.2);
  EXPECT_EQ(t.Showing(), "main") << "at 2.1 s";
  EXPECT_TRUE(t.StickFree());
  EXPECT_FALSE(t.tutorial().CanPutItemsToGoal());
}

TEST(Tutorial, EachActionOfTheChainTakesOneStepWithItsArrowAndCameraMove) {
  TutorialScene t;
  t.CloseStartPanel();
  t.field.Frames(1);
  t.field.Seconds(2.1);
  ASSERT_EQ(t.tutorial().step(), 1);
  ASSERT_EQ(t.Showing(), "main");

  auto& store = t.field.store();
  struct Case {
    const char* action;
    std::function<void()> act;
    int step;
    const char* arrows;
    const char* focus;    // what the camera swings to, or "main" for no camera move
    double focusSeconds;  // how long it stays there
    bool goalOpen;
  };
  // The changer starts at saved grade 1, whose shipped row makes 30 canisters a minute: one
  // canister's time and half a second is 60 / 30 + 0.5 = 2.5 s.
  const Case cases[] = {
      {"red oil picked up", [&] { store.stats.getOil01CountTotal = 1; }, 2,
       "OilChangerSourcesArrow", "OilChanger", 2.0, false},
      {"red oil put into the changer", [&] { store.stats.putToOilChangerCountTotal = 1; }, 3, "",
       "OilChanger", 2.5, false},
      {"yellow oil in the output pile", [&] { store.oilChanger.stock.distributions = 1; }, 4,
       "OilChangerDistributionsArrow", "main", 0.0, false},
      {"yellow oil picked up", [&] { store.stats.getOil02CountTotal = 1; }, 5,
       "GoalOilReceiverArrow", "GoalOilReceiver", 2.0, true},
      {"oil put into the goal", [&] { store.stats.putToGoalOilReceiverCountTotal = 1; }, 6, "",
       "main", 0.0, true},
  };
  for (const Case& c : cases) {
    const int moves = t.CameraMoves();
    c.act();
    t.field.Frames(1);
    EXPECT_EQ(t.tutorial().step(), c.step) << c.action;
    EXPECT_EQ(t.ShownArrows(), c.arrows) << c.action;
    EXPECT_EQ(t.Showing(), c.focus) << c.action;
    EXPECT_EQ(t.CameraMoves() - moves, c.focusSeconds > 0.0 ? 1 : 0) << c.action;
    EXPECT_EQ(t.goal->IsWorking(), c.goalOpen) << c.action;
    EXPECT_EQ(t.tutorial().CanPutItemsToGoal(), c.goalOpen) << c.action;
    if (c.focusSeconds > 0.0) {
      EXPECT_FALSE(t.StickFree()) << c.action;
      t.field.Seconds(c.focusSeconds - 0.1);
      EXPECT_EQ(t.Showing(), c.focus) << c.action << ", 0.1 s before the end";
      t.field.Seconds(0.2);
      EXPECT_EQ(t.Showing(), "main") << c.action << ", 0.1 s after the end";
    }
    EXPECT_TRUE(t.StickFree()) << c.action;
  }
  EXPECT_TRUE(t.tutorial().IsCompleted());
}

TEST(Tutorial, AResumeWithThePanelAlreadyClosedTakesEveryStepDueInTheFirstFrameWithoutACameraMove) {
  struct Case {
    Counters counters;
    int step;
    const char* arrows;
  };
  const Case cases[] = {
      {{}, 1, "OilJackArrow"},
      {{.getOil01 = 1}, 2, "OilChangerSourcesArrow"},
      {{.getOil01 = 3, .putToChanger = 1}, 3, ""},
      {{.getOil01 = 3, .putToChanger = 1, .outputPile = 1}, 4, "OilChangerDistributionsArrow"},
      {{.getOil01 = 3, .putToChanger = 2, .getOil02 = 1}, 5, "GoalOilReceiverArrow"},
      {{.getOil01 = 3, .putToChanger = 2, .outputPile = 1, .getOil02 = 1},
       5,
       "GoalOilReceiverArrow"},
      {{.getOil01 = 3, .putToChanger = 2, .getOil02 = 1, .putToGoal = 1}, 6, ""},
  };
  for (const Case& c : cases) {
    TutorialScene t([&c](Store::PermanentStore& store) { Apply(store, c.counters); }, true);
    const std::string name = "resumed at step " + std::to_string(c.step);
    EXPECT_EQ(t.tutorial().step(), c.step) << name;
    EXPECT_EQ(t.ShownArrows(), c.arrows) << name;
    EXPECT_EQ(t.CameraMoves(), 0) << name;
    EXPECT_EQ(t.Showing(), "main") << name;
    EXPECT_EQ(t.tutorial().CanPutItemsToGoal(), c.step >= 5) << name;
    EXPECT_EQ(t.tutorial().IsCompleted(), c.step == 6) << name;
  }
}

TEST(Tutorial, AResumeAtThePanelCloseMakesOneCameraMoveToTheGoalAndComesBack) {
  // Steps 1 to 5 are all due when the panel closes: one frame passes them, and the camera shows
  // only the last of them, so it comes back to the character afterwards.
  TutorialScene t([](Store::PermanentStore& store) {
    Apply(store, {.getOil01 = 3, .putToChanger = 2, .outputPile = 1, .getOil02 = 1});
  });
  t.field.Frames(5);
  EXPECT_EQ(t.tutorial().step(), 0);
  t.CloseStartPanel();
  t.field.Frames(1);
  EXPECT_EQ(t.tutorial().step(), 5);
  EXPECT_EQ(t.ShownArrows(), "GoalOilReceiverArrow");
  EXPECT_EQ(t.CameraMoves(), 1);
  EXPECT_EQ(t.Showing(), "GoalOilReceiver");
  t.field.Seconds(2.1);
  EXPECT_EQ(t.Showing(), "main");
  EXPECT_TRUE(t.StickFree());
  t.field.Seconds(5.0);
  EXPECT_EQ(t.Showing(), "main") << "nothing else comes back later";
}

TEST(Tutorial, TheJetpackShopArrowComesAndGoesBesideTheStepsArrowUntilTheNextStepHidesIt) {
  TutorialScene t([](Store::PermanentStore& store) { Apply(store, {.getOil01 = 1}); }, true);
  ASSERT_EQ(t.ShownArrows(), "OilChangerSourcesArrow");
  t.tutorial().ShowJetpackShopInstruction();
  EXPECT_EQ(t.ShownArrows(), "OilChangerSourcesArrow JetpackShopArrow");
  t.tutorial().HideJetpackShopInstruction();
  EXPECT_EQ(t.ShownArrows(), "OilChangerSourcesArrow");
  t.tutorial().ShowJetpackShopInstruction();
  t.field.store().stats.putToOilChangerCountTotal = 1;
  t.field.Frames(1);
  EXPECT_EQ(t.tutorial().step(), 3);
  EXPECT_EQ(t.ShownArrows(), "") << "a step shows its own arrow alone";
}

}  // namespace
