/*
 * Assembles the run phase in one pass: objects are created under one root, filled with components,
 * then joined by pointers and left switched off. The runner comes first, because the cameras
 * follow its model. The panels come before the props, because the fuel counter takes the fuel
 * panel, and both come before the last controller and runner references that point into them. At
 * the end the game's links get the root and two callbacks, which are its way into the controller.
 */
#include "content/run/RunPhaseBuilder.h"

#include "content/common/KeepViewWidth.h"
#include "content/common/ShapeKit.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/PlayerBuilder.h"
#include "content/run/SandboxCameraTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game.h"
#include "player/HumanAnimation.h"
#include "rungame/FloorCircle.h"
#include "rungame/FuelCounter.h"
#include "rungame/HighScoreWall.h"
#include "rungame/JumpJudgeEffect.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "rungame/RunGamePlayerModel.h"
#include "rungame/TapTimingCue.h"
#include "ui/FuelPanel.h"
#include "ui/JumpScoreCanvas.h"
#include "ui/NewRecordPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace content {

namespace {

using engine::Vec3;

// The camera takes its place from follow plus offset and its direction from aim, so the two can
// move separately. Both run cameras start at equal priority, so neither outranks the other until
// that is changed.
engine::VirtualCamera& AddRunCamera(engine::GameObject& parent, const char* name,
                                    engine::Transform& follow, engine::Transform& aim,
                                    const Vec3& offset, float fieldOfView, float damping) {
  auto& object = AddAnchor(parent, name, Vec3(0.0f));
  auto& camera = object.AddComponent<engine::VirtualCamera>();
  camera.SetBodyMode(engine::VirtualCamera::BodyMode::Transposer);
  camera.SetFollow(&follow);
  camera.SetLookAt(&aim);
  camera.SetFollowOffset(offset);
  camera.SetFieldOfView(fieldOfView);
  camera.SetDamping(damping);
  camera.SetPriority(0);                 // the controller switches to it
  object.AddComponent<KeepViewWidth>();  // a tall phone keeps the run field's width in view
  return camera;
}

}  // namespace

// The pointers in the returned struct own nothing: they refer to objects held by the scene.
RunPhase BuildRunPhase(engine::Scene& scene, Game& game, const RunPhaseLayout& layout) {
  RunPhase built;
  auto& root = scene.CreateGameObject("RunGameController");
  root.SetTag(RunGame::RunGameController::Tag);
  root.transform().SetPosition(layout.origin);
  auto& controller = root.AddComponent<RunGame::RunGameController>();
  controller.fieldPrefabs = JumpFieldPrefabs(layout.field);
  built.controller = &controller;

  // The character: a physics body that runs and flies, and the model placed at it each step.
  auto& runnerObject = AddAnchor(root, "RunGamePlayerController", Vec3(0.0f));
  auto& runner = runnerObject.AddComponent<RunGame::RunGamePlayerController>();
  ApplyRunTuning(scene, runner, layout.tuning);
  // Body and model are siblings under the root, so moving one does not carry the other. They share
  // a start point to begin in step.
  auto& bodyObject = AddAnchor(root, "RunPlayerBody", Vec3(0.0f, 0.0f, layout.runnerStartZ));
  auto& body = bodyObject.AddComponent<engine::Rigidbody>();
  // Physics adds no fall of its own to this body; its vertical motion is left to whoever drives
  // it.
  body.SetUseGravity(false);
  runner.playerRigidbody = &body;
  auto& modelObject = AddAnchor(root, "RunPlayerModel", Vec3(0.0f, 0.0f, layout.runnerStartZ));
  auto& model = modelObject.AddComponent<RunGame::RunGamePlayerModel>();
  model.humanAnimation = &BuildPlayerModel(modelObject, 0);
  // Gathered after BuildPlayerModel, since before it there are no parts to find.
  for (engine::MeshRenderer* part : modelObject.GetComponentsInChildren<engine::MeshRenderer>(true))
    model.playerRenderers.emplace_back(part);
  runner.playerModel = &model;
  built.player = &runner;
  controller.playerController = &runner;

  // The cameras: the running view follows the model; the flying view a point beneath it.
  auto& aim = AddAnchor(modelObject, "RunCameraAim", layout.runAim);
  // With the default layout and an unturned model at z = -20, the camera settles at z = -35 and
  // looks at z = -8.
  built.mainCamera = &AddRunCamera(root, "RunMainCamera", modelObject.transform(), aim.transform(),
                                   layout.runOffset, layout.runFieldOfView, layout.cameraDamping);
  auto& track = AddAnchor(root, "FlyingCameraTrack", Vec3(0.0f, 0.0f, layout.runnerStartZ))
                    .AddComponent<SandboxCameraTrack>();
  track.target = &modelObject.transform();
  track.heightShare = layout.flyHeightShare;
  track.pullBackPerMetre = layout.flyPullBackPerMetre;
  auto& flyAim = AddAnchor(track.gameObject(), "FlyingCameraAim", layout.flyAim);
  // Follow point and aim both hang on the track, so its climb leaves the viewing angle unchanged:
  // by default the line of sight is (-4, -24, 40).
  built.flyingCamera = &AddRunCamera(root, "RunFlyingCamera", track.transform(), flyAim.transform(),
                                     layout.flyOffset, layout.flyFieldOfView, layout.cameraDamping);
  controller.mainCamera = built.mainCamera;
  controller.flyingCamera = built.flyingCamera;

  // Hung on the track and not on the model, so it keeps its place in the flying view.
  auto& confetti = AddAnchor(track.gameObject(), "JumpStageClearEffect", layout.confettiOffset);
  AddConfetti(confetti);
  confetti.SetActive(false);
  controller.jumpStageClearEffect = &confetti;

  // The panels on their own screen canvas; the fuel gauge shows only in the run.
  built.panels = BuildRunPanels(scene, layout.panels);
  // The panels' canvas is built from the scene, not under the root, so switching the root off does
  // not hide this gauge.
  built.panels.fuelPanel->gameObject().SetActive(false);
  controller.gameStartPanel = built.panels.startPanel;
  controller.gameClearPanel = built.panels.clearPanel;
  controller.runTutorialPanel = built.panels.tutorialPanel;
  controller.newRecordPanel = built.panels.newRecordPanel;
  controller.fuelPanel = built.panels.fuelPanel;
  controller.jumpJudgeEffect = built.panels.jumpJudgeEffect;

  // BuildJumpScoreCanvas places its label in world space, at x = 0.5, while the root stands at x =
  // 400. The local position set next moves it to x = 400.5.
  built.props = BuildRunProps(root, built.panels.fuelPanel, layout.props);
  // The label keeps its height and its side of the lane as authored, beside this run field.
  built.props.jumpScoreCanvas->transform().SetLocalPosition(layout.props.scoreLabelPosition);
  controller.fuelCounter = built.props.fuelCounter;
  controller.highScoreWall = built.props.highScoreWall;
  controller.jumpScoreCanvas = built.props.jumpScoreCanvas;
  // Runner and controller share one counter, so they work on the same fuel.
  runner.fuelCounter = built.props.fuelCounter;
  runner.floorCircle = built.props.floorCircle;
  built.props.tapTimingCue->runner = &runner;
  // The cue was given this same value; changing one alone would part hint and ring.
  controller.tapHintLeadSeconds = layout.props.cueLeadSeconds;  // the hint comes with the ring

  // The game shell enters the run phase through these.
  engine::Ref<RunGame::RunGameController> run(&controller);
  game.links.runGameController = &root;
  // Both callbacks test the reference at each call and do nothing if it is empty.
  game.links.initializeRunGamePlayer = [run](const std::optional<engine::AnimatorStateInfo>& s) {
    if (run) run->InitializePlayer(s);
  };
  game.links.allowToRun = [run] {
    if (run) run->AllowToRun();
  };
  root.SetActive(false);
  return built;
}

}  // namespace content
