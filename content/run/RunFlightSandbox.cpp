/*
 * Assembles a scene for watching a single flight. The parts are joined by plain pointers: the
 * controller gets the physics body, the visible model and the fuel tank, the pilot gets the
 * controller and that same tank, and the camera track gets the model's transform. One layout value
 * feeds the runway, the start position, the jetpack grade and the camera.
 */
#include "content/run/RunFlightSandbox.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/PlayerBuilder.h"
#include "content/run/RunSandboxPilot.h"
#include "content/run/RunTuning.h"
#include "content/run/SandboxCameraTrack.h"
#include "content/run/SandboxFuelTank.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "player/HumanAnimation.h"
#include "rungame/RunGamePlayerController.h"
#include "rungame/RunGamePlayerModel.h"

namespace content {

namespace {

using engine::Vec3;

// The sandbox's own layout and the flight it shows.
struct RunwayLayout {
  float length = 1100.0f;                 // past the longest flight, m
  float width = 14.0f;                    // m
  float stripeLength = 10.0f;             // alternating bands, to read the speed by
  float postSpacing = 50.0f;              // a post at the side every this many metres
  float startZ = -20.0f;                  // where the runner stands (the hop leaves at Z 10)
  Vec3 cameraOffset{5.0f, 7.0f, -16.0f};  // from the character, behind and above
  Vec3 cameraAim{0.0f, 2.0f, 10.0f};      // looked at, ahead of the character
  float cameraFieldOfView = 55.0f;        // degrees
  int jetpackGrade = 0;                   // the grade flown (0: 100 m ... 14: 975 m)
};

// Each band is centred half a stripe past its z and sunk by half its thickness, so the bands meet
// end to end and their tops lie at y = 0. With the defaults they run from z = -40, which is 20 m
// behind the runner, to 1100.
void BuildRunway(engine::Scene& scene, const RunwayLayout& l) {
  auto& runway = scene.CreateGameObject("Runway");
  auto band = Share(engine::Shapes::Box(Vec3(l.width, 0.2f, l.stripeLength)));
  auto light = Lit(palette::Ground);
  auto dark = Lit(palette::Edge);
  int i = 0;
  for (float z = l.startZ - 20.0f; z < l.length; z += l.stripeLength, ++i)
    AddPart(runway, "Band", band, i % 2 ? dark : light,
            {Vec3(0.0f, -0.1f, z + l.stripeLength * 0.5f)}, false);
  auto post = Share(engine::Shapes::Box(Vec3(0.5f, 3.0f, 0.5f)));
  auto postColour = Lit(palette::YellowOil);
  // Posts start at world zero, not at the runner or the hop, so they stand at z = 0, 50, 100 and
  // so on, 1 m outside either edge (x = -8 and 8 for a 14 m width).
  for (float z = 0.0f; z < l.length; z += l.postSpacing) {
    AddPart(runway, "Post", post, postColour, {Vec3(l.width * 0.5f + 1.0f, 1.5f, z)});
    AddPart(runway, "Post", post, postColour, {Vec3(-l.width * 0.5f - 1.0f, 1.5f, z)});
  }
}

void AddChaseCamera(engine::Scene& scene, engine::Transform& target, const RunwayLayout& l) {
  auto& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetFieldOfView(l.cameraFieldOfView);
  // Shorter than the runway, so its far end comes into view only as the flight goes on.
  camera.SetFarClipPlane(600.0f);
  auto& track = scene.CreateGameObject("CameraTrack").AddComponent<SandboxCameraTrack>();
  track.target = &target;
  // The aim point is a child of the track, so it moves along with it and the view keeps the same
  // angle while following.
  auto& aim = AddAnchor(track.gameObject(), "CameraAim", l.cameraAim);
  auto& virtualObject = scene.CreateGameObject("RunChaseCamera");
  auto& vcam = virtualObject.AddComponent<engine::VirtualCamera>();
  vcam.SetBodyMode(engine::VirtualCamera::BodyMode::Transposer);
  vcam.SetFollow(&track.transform());
  vcam.SetLookAt(&aim.transform());
  vcam.SetFollowOffset(l.cameraOffset);
  vcam.SetFieldOfView(l.cameraFieldOfView);
  vcam.SetPriority(10);
  // The virtual camera only describes the view; the brain applies it to the real camera. Without a
  // brain in the scene, nothing here links the two.
  if (auto* brain = scene.Get<engine::CameraBrain>()) brain->SetOutputCamera(&camera);
}

}  // namespace

void BuildRunFlightSandbox(engine::Scene& scene) {
  const RunwayLayout layout;
  // The grade lives in the shared store, not on the runner, so this replaces the value held there
  // and outlasts the call.
  Store::PermanentStore::Instance().player.jetpackGrade = layout.jetpackGrade;
  BuildRunway(scene, layout);

  auto& runnerObject = scene.CreateGameObject("RunGamePlayerController");
  auto& runner = runnerObject.AddComponent<RunGame::RunGamePlayerController>();
  ApplyRunTuning(scene, runner);

  auto& bodyObject = scene.CreateGameObject("RunPlayerBody");
  bodyObject.transform().SetPosition({0.0f, 0.0f, layout.startZ});
  auto& body = bodyObject.AddComponent<engine::Rigidbody>();
  // With the engine's gravity off, the body falls only as far as the code driving it makes it
  // fall.
  body.SetUseGravity(false);
  runner.playerRigidbody = &body;

  // The model is placed at the body each physics step; the humanoid inside it leans with it.
  auto& modelObject = scene.CreateGameObject("RunPlayerModel");
  // Starts the model where the body is, so it does not stand at the origin until the first physics
  // step.
  modelObject.transform().SetPosition(bodyObject.transform().position());
  auto& model = modelObject.AddComponent<RunGame::RunGamePlayerModel>();
  model.humanAnimation = &BuildPlayerModel(modelObject, 0);
  // Must follow BuildPlayerModel, which puts the parts carrying these renderers under the model
  // object.
  for (engine::MeshRenderer* part : modelObject.GetComponentsInChildren<engine::MeshRenderer>(true))
    model.playerRenderers.emplace_back(part);
  runner.playerModel = &model;

  auto& fuel = scene.CreateGameObject("FuelTank").AddComponent<SandboxFuelTank>();
  runner.fuelCounter = &fuel;
  auto& pilot = runnerObject.AddComponent<RunSandboxPilot>();
  pilot.runner = &runner;
  pilot.fuel = &fuel;

  AddChaseCamera(scene, modelObject.transform(), layout);
}

}  // namespace content
