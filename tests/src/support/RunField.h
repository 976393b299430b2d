// RunField: the run-phase character in a headless scene — the runner, its physics body, a boxy
// model 4.4 tall and 0.6 deep, a floor marker and a fuel gauge that record what they are told —
// on the shipped master data with a temporary preference store. The fuel is filled at take-off
// as the run controller does. Frames are fixed steps of 0.02 s, one physics step each; the finger
// is the injected primary pointer.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterData.h"
#include "data/store/ConfigStore.h"
#include "data/store/PermanentStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/resources/Resources.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "rungame/FloorMarker.h"
#include "rungame/FuelGauge.h"
#include "rungame/RunGamePlayerController.h"
#include "rungame/RunGamePlayerModel.h"
#include "sound/Sound.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"

namespace testing_support {

// A fuel gauge that only counts.
class TestFuelGauge : public RunGame::FuelGauge {
 public:
  float Remainder() const override { return remainder; }
  void Use(float amount) override {
    remainder = std::max(0.0f, remainder - amount);
    ++uses;
  }

  float remainder = 0.0f;  // seconds of jet left
  int uses = 0;            // Use calls
};

// A floor marker that remembers where it was put.
class TestFloorMarker : public RunGame::FloorMarker {
 public:
  void SetPlayerPosition(const engine::Vec3& playerPosition) override {
    last = playerPosition;
    ++calls;
  }

  engine::Vec3 last{0.0f};  // the last position given
  int calls = 0;            // SetPlayerPosition calls
};

class RunField {
 public:
  static constexpr float kDt = 0.02f;          // one frame, one physics step
  static constexpr float kStartZ = 0.1f;       // keeps the step positions off the window edges
  static constexpr float kModelDepth = 0.6f;   // the model box, front to back
  static constexpr float kModelHeight = 4.4f;  // the model box, feet to head

  // withSound: the shipped effects on a silent output, sound and vibration switched on.
  explicit RunField(bool withSound = false) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);
    const engine::Resources resources(ShippedResources());
    MasterData::Load(resources);
    scene.Emplace<engine::Input>();
    scene.Emplace<engine::PhysicsWorld>().SetGravity({0.0f, -15.0f, 0.0f});
    scene.Emplace<engine::tween::TweenManager>();
    haptics = &scene.Emplace<engine::Haptics>(true);
    if (withSound) {
      Store::ConfigStore::Instance().soundEnabled = true;
      Store::ConfigStore::Instance().vibrationEnabled = true;
      Sound::Attach(scene, resources, engine::AudioDevice::OpenSilent());
    }
    scene.Load("run", [this](engine::Scene& s) { Build(s); });
    Frames(1);
  }
  ~RunField() {
    Sound::Shutdown();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(kDt);
  }
  // Steps until done() holds, at most maxFrames; false on time-out.
  template <class F>
  bool FramesUntil(F&& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // The model shown and the run started, as the run controller does when its start panel closes.
  void Start() {
    runner->ShowPlayerModel();
    runner->StartRunning();
    startTime = scene.time().time();
  }
  // A press in the next frame, held until Release.
  void Press() { input().PointerDown({270.0f, 480.0f}); }
  void Release() { input().PointerUp({270.0f, 480.0f}); }
  // A press and its release, both seen by the next frame.
  void Tap() {
    Press();
    Release();
  }
  // Frames since Start until the n-th, whose fixed step sees the body at 0.1 + 0.2 (n - 1).
  void ToFrame(int n) { Frames(n - framesRun()); }
  int framesRun() const {
    return static_cast<int>(std::lround((scene.time().time() - startTime) / kDt));
  }

  engine::Input& input() { return engine::Input::Of(scene); }
  RunGame::RunGamePlayerState state() const { return runner->PlayerState(); }

  TempPrefs prefs;  // declared first: the store outlives the scene
  engine::Scene scene;
  double startTime = 0.0;              // game time of Start
  engine::Haptics* haptics = nullptr;  // the device's vibrator, recording
  RunGame::RunGamePlayerController* runner = nullptr;
  RunGame::RunGamePlayerModel* model = nullptr;
  engine::Rigidbody* body = nullptr;
  TestFuelGauge* fuel = nullptr;
  TestFloorMarker* marker = nullptr;
  std::vector<RunGame::TapTimingJudge> flights;  // OnFliedEvent's judgements, in order
  std::vector<std::string> events;               // "allowed tap", "flied", "landed", in order
  float runningSpeedAtTakeOff = -1.0f;           // the body's forward speed when it took off

 private:
  void Build(engine::Scene& s) {
    auto& runnerObject = s.CreateGameObject("RunGamePlayerController");
    runner = &runnerObject.AddComponent<RunGame::RunGamePlayerController>();
    runner->speed = 10.0f;
    runner->firstJumpDistance = 8.0f;
    runner->perfectTimingDuration = 0.2f;
    runner->greatTimingDuration = 0.2f;
    runner->jetPower = 25.0f;
    runner->jetAngle = 15.0f;
    runner->maxModelPositionY = 40.0f;
    runner->jetDurationRatio = 0.005f;

    auto& bodyObject = s.CreateGameObject("PlayerBody");
    bodyObject.transform().SetPosition({0.0f, 0.0f, kStartZ});
    body = &bodyObject.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);  // standing until the run starts
    runner->playerRigidbody = body;

    auto& modelObject = s.CreateGameObject("PlayerModel");
    modelObject.transform().SetPosition({0.0f, 0.0f, kStartZ});
    model = &modelObject.AddComponent<RunGame::RunGamePlayerModel>();
    auto& boxObject = s.CreateGameObject("Box", &modelObject.transform());
    boxObject.transform().SetLocalPosition({0.0f, kModelHeight * 0.5f, 0.0f});
    model->playerRenderers.push_back(&boxObject.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(
            engine::Shapes::Box(engine::Vec3(0.8f, kModelHeight, kModelDepth))),
        nullptr));
    runner->playerModel = model;

    marker = &s.CreateGameObject("FloorCircle").AddComponent<TestFloorMarker>();
    runner->floorCircle = marker;
    fuel = &s.CreateGameObject("FuelCounter").AddComponent<TestFuelGauge>();
    runner->fuelCounter = fuel;

    runner->OnAllowedTapEvent.Subscribe([this] { events.push_back("allowed tap"); });
    runner->OnFliedEvent.Subscribe([this](RunGame::TapTimingJudge judge) {
      events.push_back("flied");
      flights.push_back(judge);
      runningSpeedAtTakeOff = body->velocity().z;
      fuel->remainder = runner->GetJetDuration(judge);
    });
    runner->OnLandedEvent.Subscribe([this] { events.push_back("landed"); });
  }
};

}  // namespace testing_support
