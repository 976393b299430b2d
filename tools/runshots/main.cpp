// runshots: draws the run phase's panels and props headless at 540 × 960, one picture per look,
// so people can see them as a player would: the start panel, the result's clear and failed looks,
// the first-flight instruction, a flight in progress (tap hint, fuel gauge, judgement pop-up,
// new-record banner, distance label, record wall, floor marker), each stage dressing, and the
// goal gate closed and open, alone and in the idle field.
//
//   runshots OUTPUT_DIR [--resources DIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/common/GameSystems.h"
#include "content/common/ShapeKit.h"
#include "content/game/GameScene.h"
#include "content/idle/PathToRunGameBuilder.h"
#include "content/run/RunPanelsBuilder.h"
#include "content/run/RunPropsBuilder.h"
#include "content/run/StageDressingBuilder.h"
#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Shapes.h"
#include "engine/resources/Resources.h"
#include "game/GameContext.h"
#include "rungame/FloorCircle.h"
#include "rungame/FuelCounter.h"
#include "rungame/HighScoreWall.h"
#include "rungame/JumpJudgeEffect.h"
#include "stage/GoalGate.h"
#include "stage/PathToRunGame.h"
#include "ui/JumpScoreCanvas.h"
#include "ui/NewRecordPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace {

using engine::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 30.0f;

// What one picture shows: the built run scene and what is done to it before the picture.
struct Look {
  const char* name;  // the file's name, without .png
  int stageIndex;    // the saved stage, for the dressing
  std::function<void(content::RunPanels&, content::RunProps&)> pose;  // opens panels etc.
  float seconds = 1.0f;  // game time before the picture
};

// A camera behind and above the start, looking down the field, as the run's main camera would.
void AddCamera(engine::Scene& scene, const Vec3& at, const Vec3& lookAt) {
  auto& go = scene.CreateGameObject("Main Camera");
  go.SetTag("MainCamera");
  auto& camera = go.AddComponent<engine::Camera>();
  camera.SetFieldOfView(50.0f);
  camera.SetFarClipPlane(600.0f);
  go.transform().SetPosition(at);
  go.transform().LookAt(lookAt);
}

// A stand-in for the character, for scale: a capsule the character's height.
void AddStandIn(engine::GameObject& parent, const Vec3& at) {
  content::AddPart(parent, "StandIn", engine::Shapes::Capsule(0.9f, 4.4f, 16, 6),
                   engine::Vec4(0.23f, 0.51f, 0.96f, 1.0f), {at + Vec3(0, 2.2f, 0)});
}

bool Shoot(engine::Scene& scene, const std::filesystem::path& file) {
  const auto pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
  if (pixels.empty()) {
    std::fprintf(stderr, "runshots: no headless GL (EGL) on this machine\n");
    return false;
  }
  return engine::platform::WritePng(file.string(), kWidth, kHeight, pixels);
}

// A fresh game scene on the shipped master data, the saved stage set, systems installed.
void PrepareScene(engine::Scene& scene, const engine::Resources& resources, int stageIndex,
                  std::shared_ptr<engine::PreferenceStore> prefs = nullptr) {
  InstallGameContext(scene, std::move(prefs));
  MasterData::Load(resources);
  Store::PermanentStore::Instance().stageIndex = stageIndex;
  scene.Emplace<engine::Resources>(resources);
  scene.Emplace<engine::Screen>().SetSize(kWidth, kHeight);
  content::InstallGameSystems(scene);
}

void Step(engine::Scene& scene, float seconds) {
  for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i)
    scene.Step(kFrame);
}

bool ShootRun(const engine::Resources& resources, const Look& look,
              const std::filesystem::path& dir) {
  engine::Scene scene;
  PrepareScene(scene, resources, look.stageIndex);
  content::RunPanels panels;
  content::RunProps props;
  scene.Load("run", [&](engine::Scene& s) {
    AddCamera(s, Vec3(0, 13, -26), Vec3(0, 2, 30));
    auto& field = s.CreateGameObject("RunField");
    content::BuildStageDressing(field);
    AddStandIn(field, Vec3(0, 0, 0));
    panels = content::BuildRunPanels(s);
    props = content::BuildRunProps(field, panels.fuelPanel);
  });
  Step(scene, kFrame);
  if (look.pose) look.pose(panels, props);
  Step(scene, look.seconds);
  return Shoot(scene, dir / (std::string(look.name) + ".png"));
}

bool ShootGate(const engine::Resources& resources, bool open, const std::filesystem::path& dir) {
  engine::Scene scene;
  PrepareScene(scene, resources, 0);
  PathToRunGame* path = nullptr;
  scene.Load("gate", [&](engine::Scene& s) {
    AddCamera(s, Vec3(0, 11, -4), Vec3(0, 2, 14));
    auto& field = s.CreateGameObject("Field");
    content::AddPart(field, "Ground", engine::Shapes::Plane(40, 60),
                     content::StageGroundColors()[0], {Vec3(0, 0, 10)}, false);
    AddStandIn(field, Vec3(0, 0, 8));
    path = &content::BuildPathToRunGame(field);
  });
  Step(scene, kFrame);
  if (open) path->goalGate->Open();
  Step(scene, 1.0f);
  return Shoot(scene, dir / (open ? "gate-open.png" : "gate-closed.png"));
}

// The idle field of the first stage with the path laid into it, the gate open.
bool ShootIdlePath(const engine::Resources& resources, const std::filesystem::path& dir) {
  // The idle game saves as it goes: into a store of its own beside the pictures, removed after.
  const std::filesystem::path data = dir / ".runshots-data";
  std::filesystem::remove_all(data);
  auto prefs =
      std::make_shared<engine::PreferenceStore>(data, nullptr, engine::PrefsWriteMode::Synchronous);
  bool ok = false;
  {
    engine::Scene scene;
    PrepareScene(scene, resources, 0, prefs);
    PathToRunGame* path = nullptr;
    scene.Load("idle", [&](engine::Scene& s) {
      content::BuildGameScene(s);
      path = &content::BuildPathToRunGame(s.CreateGameObject("Path"));
      AddCamera(s, Vec3(0, 34, -14), Vec3(0, 0, 12));
    });
    Step(scene, kFrame);
    path->goalGate->Open();
    Step(scene, 1.0f);
    ok = Shoot(scene, dir / "idle-path.png");
  }
  prefs.reset();
  std::filesystem::remove_all(data);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: runshots OUTPUT_DIR [--resources DIR]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::path root;
  if (argc >= 4 && std::string(argv[2]) == "--resources") root = argv[3];
  if (root.empty()) {
    auto found = engine::Resources::FindRoot(argv[0]);
    if (!found) {
      std::fprintf(stderr, "runshots: no resources folder found; pass --resources DIR\n");
      return 2;
    }
    root = *found;
  }
  std::filesystem::create_directories(dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  const engine::Resources resources(root);

  const Look looks[] = {
      {"start", 0, [](auto& p, auto&) { p.startPanel->Open(nullptr); }},
      {"result-clear", 0, [](auto& p, auto&) { p.clearPanel->Open(1234, true, nullptr); }},
      {"result-failed", 2, [](auto& p, auto&) { p.clearPanel->Open(85, false, nullptr); }},
      {"tap-first", 1,
       [](auto& p, auto&) { p.tutorialPanel->ShowTapInstructionForFirstTime(nullptr); }, 0.6f},
      {"flight", 3,
       [](content::RunPanels& p, content::RunProps& props) {
         p.tutorialPanel->ShowTapInstruction();
         props.fuelCounter->Fill(5.0f);
         props.fuelCounter->Use(3.0f);
         p.jumpJudgeEffect->Show(RunGame::TapTimingJudge::Great);
         p.newRecordPanel->Show();
         props.jumpScoreCanvas->gameObject().SetActive(true);
         props.jumpScoreCanvas->SetPlayerPosition(Vec3(0, 0, 14));
         props.jumpScoreCanvas->SetScore(123.45);
         props.highScoreWall->ActivateAt(Vec3(0, 0, 60), 0.3f);
         props.floorCircle->SetPlayerPosition(Vec3(0, 2.5f, 0));
       }},
      {"dressing-stage2", 1, nullptr},
      {"dressing-stage3", 2, nullptr},
      {"dressing-stage5", 4, nullptr},
  };
  bool ok = true;
  for (const Look& look : looks)
    ok = ShootRun(resources, look, dir) && ok;
  ok = ShootGate(resources, false, dir) && ok;
  ok = ShootGate(resources, true, dir) && ok;
  ok = ShootIdlePath(resources, dir) && ok;
  return ok ? 0 : 1;
}
