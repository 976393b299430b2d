// CameraController: switch priorities, the timing of a temporary focus, the alternation of the
// two focus cameras, and the lifetime of point focus objects.
#include "game/CameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"

namespace {

using engine::Vec3;
using engine::VirtualCamera;

// A main camera at priority 10, the controller with its two focus cameras at 0, two targets.
class CameraControllerTest : public ::testing::Test {
 protected:
  // The brain lives in the scene and the fixture keeps a reference to it. The loader runs in the
  // constructor's body, after the members have their null defaults, so the pointers it sets are
  // not overwritten.
  CameraControllerTest() : brain(scene.Emplace<engine::CameraBrain>(scene)) {
    scene.Load("cameras", [this](engine::Scene& s) {
      auto& cameraObject = s.CreateGameObject("Main Camera");
      cameraObject.SetTag("MainCamera");
      cameraObject.AddComponent<engine::Camera>();
      main = &Virtual(s, "IdleMainCamera", 10);
      auto& controllerObject = s.CreateGameObject("CameraController");
      controller = &controllerObject.AddComponent<CameraController>();
      controller->temporarilyFocusCamera1 = &Virtual(s, "Focus1", 0);
      controller->temporarilyFocusCamera2 = &Virtual(s, "Focus2", 0);
      target0 = &s.CreateGameObject("Target0").transform();
      target1 = &s.CreateGameObject("Target1").transform();
      target1->SetPosition({5, 0, 5});
    });
    // One frame lets the brain choose the main camera; until then there is no live camera for a
    // switch to go above.
    scene.Step(kDt);
  }
  static VirtualCamera& Virtual(engine::Scene& s, const char* name, int priority) {
    auto& vc = s.CreateGameObject(name).AddComponent<VirtualCamera>();
    vc.SetPriority(priority);
    return vc;
  }
  VirtualCamera* Focus1() const { return controller->temporarilyFocusCamera1.Get(); }
  VirtualCamera* Focus2() const { return controller->temporarilyFocusCamera2.Get(); }
  // Seconds since the focus began (the focus is asked for at t0).
  double Elapsed() const { return scene.time().time() - t0; }
  // Steps until `seconds` after t0.
  void StepTo(double seconds) {
    // Adding 0.1 repeatedly does not land exactly on a tenth, and without the small tolerance the
    // loop could take one frame too many.
    while (Elapsed() < seconds - 1e-6)
      scene.Step(kDt);
  }
  // Calls `name` into the journal with the time it happened.
  std::function<void()> Note(std::string name) {
    // The name is captured by value because the action runs long after the call that made it. Time
    // is cut to whole tenths, so 1.5 s is written as 15.
    return [this, name] { journal.push_back(name + "@" + std::to_string(int(Elapsed() * 10))); };
  }
  // Must be called before the focus is asked for, as the journal and StepTo both count from here.
  void Begin() { t0 = scene.time().time(); }

  static constexpr float kDt = 0.1f;  // frame time; events land on whole tenths
  // Declared before the brain, whose initialiser uses it; members are built in the order of
  // declaration.
  engine::Scene scene;
  engine::CameraBrain& brain;
  VirtualCamera* main = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* target0 = nullptr;
  engine::Transform* target1 = nullptr;
  std::vector<std::string> journal;  // "name@tenths of a second"
  double t0 = 0.0;                   // when the focus was asked for
};

TEST_F(CameraControllerTest, SwitchToGoesOneAboveTheLiveCameraOr10001WhenThereIsNone) {
  ASSERT_EQ(brain.activeVirtualCamera(), main);
  CameraController::SwitchTo(*Focus1());
  EXPECT_EQ(Focus1()->priority(), 11) << "the live camera has priority 10";
  scene.Step(kDt);
  EXPECT_EQ(brain.activeVirtualCamera(), Focus1());

  // This second scene has not run a frame, so its brain has no live camera even though a virtual
  // camera exists.
  engine::Scene alone;
  auto& brainAlone = alone.Emplace<engine::CameraBrain>(alone);
  auto& only = alone.CreateGameObject("Only").AddComponent<VirtualCamera>();
  ASSERT_EQ(brainAlone.activeVirtualCamera(), nullptr);
  CameraController::SwitchTo(only);
  EXPECT_EQ(only.priority(), 10001);
}

TEST_F(CameraControllerTest, TwoSwitchesInOneFrameEndOnTheLaterCamera) {
  CameraController::SwitchTo(*Focus1());
  CameraController::SwitchTo(*Focus2());
  EXPECT_EQ(Focus1()->priority(), 11);
  // No frame runs between the two calls, yet the second goes above the first: 10 + 1 = 11, then 11
  // + 1 = 12. If both had taken the main camera's 10 as their base, they would tie at 11.
  EXPECT_EQ(Focus2()->priority(), 12);
  scene.Step(kDt);
  EXPECT_EQ(brain.activeVirtualCamera(), Focus2());
}

// Target i is switched to at 2i seconds and its action runs 1.5 s after that, giving 0 and 2, then
// 1.5 and 3.5. The blur comes when the last target's time is over, at 2 * 2 = 4.
TEST_F(CameraControllerTest, TwoTargetsWithDuration2SwitchAt0And2FocusAt1Point5And3Point5BlurAt4) {
  using Journal = std::vector<std::string>;
  Begin();
  CameraController::TemporarilyFocusTo({target0, target1}, 2.0f, {Note("focus0"), Note("focus1")},
                                       Note("blur"));
  EXPECT_EQ(Focus1()->follow(), target0) << "the first target is switched to within the call";
  EXPECT_EQ(Focus1()->priority(), 11);
  scene.Step(kDt);
  EXPECT_EQ(brain.activeVirtualCamera(), Focus1());
  StepTo(1.4);
  EXPECT_EQ(journal, Journal{});
  StepTo(1.5);
  EXPECT_EQ(journal, Journal{"focus0@15"});
  StepTo(1.9);
  EXPECT_EQ(brain.activeVirtualCamera(), Focus1());
  StepTo(2.0);
  EXPECT_EQ(brain.activeVirtualCamera(), Focus2());
  EXPECT_EQ(Focus2()->follow(), target1);
  EXPECT_EQ(Focus2()->priority(), 12);
  StepTo(3.4);
  EXPECT_EQ(journal, Journal{"focus0@15"});
  // Shortly before the end, the second action has run but the blur has not, and the second camera
  // is still live.
  StepTo(3.9);
  EXPECT_EQ(journal, (Journal{"focus0@15", "focus1@35"}));
  EXPECT_EQ(brain.activeVirtualCamera(), Focus2());
  StepTo(4.0);
  EXPECT_EQ(brain.activeVirtualCamera(), main) << "back to the camera live at the call";
  // Priorities only climb: 11 for the first focus, 12 for the second, and 13 for the main camera
  // on its return. It is raised above the others instead of the others being lowered.
  EXPECT_EQ(main->priority(), 13);
  EXPECT_EQ(journal, (Journal{"focus0@15", "focus1@35", "blur@40"}));
}

TEST_F(CameraControllerTest, TheFocusCamerasAlternateAcrossCalls) {
  std::vector<VirtualCamera*> shown;
  for (int call = 0; call < 3; ++call) {
    Begin();
    CameraController::TemporarilyFocusTo(*target0, 1.0f, nullptr, nullptr);
    scene.Step(kDt);
    shown.push_back(brain.activeVirtualCamera());
    // The duration of 1 s is over, so the main camera is live again before the next call starts.
    StepTo(1.0);
    EXPECT_EQ(brain.activeVirtualCamera(), main);
  }
  // The third call gets the first camera again, so the choice follows the running count and does
  // not start over with each call.
  EXPECT_EQ(shown, (std::vector<VirtualCamera*>{Focus1(), Focus2(), Focus1()}));
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 3);
}

TEST_F(CameraControllerTest, TargetsBeyondAShortOnFocusListGetNoAction) {
  Begin();
  // Three targets meet a list of two actions, the second of them null. Neither the null entry nor
  // the missing third may be called, and the blur still waits for all three targets, 3 * 1 = 3 s.
  CameraController::TemporarilyFocusTo({target0, target1, target0}, 1.0f, {Note("focus0"), nullptr},
                                       Note("blur"));
  StepTo(3.0);
  // The action's delay of 1.5 s does not shrink with the duration: it runs when the second target
  // has already been live for half a second.
  EXPECT_EQ(journal, (std::vector<std::string>{"focus0@15", "blur@30"}));
}

TEST_F(CameraControllerTest, AnEmptyTargetListSwitchesBackAndBlursAtOnce) {
  // Makes a focus camera the live one, so that switching back means staying on it and not
  // returning to the main camera.
  CameraController::SwitchTo(*Focus1());
  scene.Step(kDt);
  Begin();
  CameraController::TemporarilyFocusTo(std::vector<engine::Ref<engine::Transform>>{}, 2.0f, {},
                                       Note("blur"));
  // No frame has run since the call, so the blur action was called inside it.
  EXPECT_EQ(journal, (std::vector<std::string>{"blur@0"}));
  EXPECT_EQ(Focus1()->priority(), 11) << "the live camera stays above the others";
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 0);
}

TEST_F(CameraControllerTest, APointFocusObjectIsGoneAfter2Point1SecondsAndNotBefore) {
  Begin();
  // A bare point has no transform to follow, so an object is created there for the camera.
  CameraController::TemporarilyFocusTo(Vec3(3, 0, 4), 2.0f, nullptr, Note("blur"));
  engine::GameObject* point = scene.Find("Temporary Focus Target");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->transform().position(), Vec3(3, 0, 4));
  EXPECT_EQ(Focus1()->follow(), &point->transform());
  StepTo(2.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"blur@20"}));
  // The object outlasts the focus by a tenth of a second, so it still exists in the frame that
  // switches back.
  EXPECT_NE(scene.Find("Temporary Focus Target"), nullptr);
  StepTo(2.1);
  EXPECT_EQ(scene.Find("Temporary Focus Target"), nullptr);
}

TEST_F(CameraControllerTest, TheFocusCountSurvivesASceneReload) {
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 0);
  CameraController::TemporarilyFocusTo(*target0, 1.0f, nullptr, nullptr);
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 1);
  scene.Reload();
  scene.Step(kDt);
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 1) << "kept through the reload";
  // The old pointer belonged to the scene that was torn down. Focus2() below goes through this
  // member, so it has to be set again first.
  controller = CameraController::Instance();
  ASSERT_NE(controller, nullptr) << "the reloaded scene's controller";
  CameraController::TemporarilyFocusTo(scene.Find("Target0")->transform(), 1.0f, nullptr, nullptr);
  EXPECT_EQ(CameraController::TemporarilyFocusCount(), 2);
  scene.Step(kDt);
  // A count that began again at 0 would have picked the first focus camera here.
  EXPECT_EQ(brain.activeVirtualCamera(), Focus2()) << "the second focus of the game";
}

TEST(CameraControllerWithoutScene, FocusNeedsAController) {
  engine::Scene scene;
  auto& target = scene.CreateGameObject("Target").transform();
  // The scene has a target but no CameraController, so the static call has no focus cameras to use
  // and must throw instead of doing nothing.
  EXPECT_THROW(CameraController::TemporarilyFocusTo(target, 1.0f, nullptr, nullptr),
               engine::InvalidOperationException);
}

}  // namespace
