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
#include <string>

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
#include "engine/render/Shapes.h"
#include "engine/resources/Resources.h"
#include "rungame/FloorCircle.h"
#include "rungame/FuelCounter.h"
#include "rungame/HighScoreWall.h"
#include "rungame/JumpJudgeEffect.h"
#include "stage/GoalGate.h"
#include "stage/PathToRunGame.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/JumpScoreCanvas.h"
#include "ui/NewRecordPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace {

using engine::Vec3;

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

// A scene on the shipped master data with the saved stage set, built by build (a camera, the
// props and panels looked at) and stepped one frame; with a data folder, the record kept there.
shotkit::SessionSetup Setup(const std::filesystem::path& resources, int stageIndex,
                            const char* sceneName, std::function<void(engine::Scene&)> build,
                            std::filesystem::path data = {}) {
  return {.tool = "runshots",
          .data = std::move(data),
          .resources = resources,
          .beforeLoad =
              [stageIndex](engine::Scene& scene) {
                MasterData::Load(scene.Require<engine::Resources>());
                Store::PermanentStore::Instance().stageIndex = stageIndex;
              },
          .sceneName = sceneName,
          .build = std::move(build),
          .settleFrames = 1};
}

bool ShootRun(const std::filesystem::path& resources, const Look& look,
              const std::filesystem::path& dir) {
  content::RunPanels panels;
  content::RunProps props;
  shotkit::Session session(Setup(resources, look.stageIndex, "run", [&](engine::Scene& s) {
    AddCamera(s, Vec3(0, 13, -26), Vec3(0, 2, 30));
    auto& field = s.CreateGameObject("RunField");
    content::BuildStageDressing(field);
    AddStandIn(field, Vec3(0, 0, 0));
    panels = content::BuildRunPanels(s);
    props = content::BuildRunProps(field, panels.fuelPanel);
  }));
  if (look.pose) look.pose(panels, props);
  session.Seconds(look.seconds);
  return session.Shoot(dir / (std::string(look.name) + ".png"));
}

bool ShootGate(const std::filesystem::path& resources, bool open,
               const std::filesystem::path& dir) {
  PathToRunGame* path = nullptr;
  shotkit::Session session(Setup(resources, 0, "gate", [&](engine::Scene& s) {
    AddCamera(s, Vec3(0, 11, -4), Vec3(0, 2, 14));
    auto& field = s.CreateGameObject("Field");
    content::AddPart(field, "Ground", engine::Shapes::Plane(40, 60),
                     content::StageGroundColors()[0], {Vec3(0, 0, 10)}, false);
    AddStandIn(field, Vec3(0, 0, 8));
    path = &content::BuildPathToRunGame(field);
  }));
  if (open) path->goalGate->Open();
  session.Seconds(1.0f);
  return session.Shoot(dir / (open ? "gate-open.png" : "gate-closed.png"));
}

// The idle field of the first stage with the path laid into it, the gate open.
bool ShootIdlePath(const std::filesystem::path& resources, const std::filesystem::path& dir) {
  // The idle game saves as it goes: into a store of its own beside the pictures, removed after.
  const std::filesystem::path data = dir / ".runshots-data";
  bool ok = false;
  {
    PathToRunGame* path = nullptr;
    shotkit::Session session(Setup(
        resources, 0, "idle",
        [&](engine::Scene& s) {
          content::BuildGameScene(s);
          path = &content::BuildPathToRunGame(s.CreateGameObject("Path"));
          AddCamera(s, Vec3(0, 34, -14), Vec3(0, 0, 12));
        },
        data));
    path->goalGate->Open();
    session.Seconds(1.0f);
    ok = session.Shoot(dir / "idle-path.png");
  }
  std::filesystem::remove_all(data);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = shotkit::ParseShotArgs("runshots", argc, argv);
  if (!args) return 2;
  const std::filesystem::path dir = args->outputDir;
  const std::filesystem::path& resources = args->resources;
  std::filesystem::create_directories(dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);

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
