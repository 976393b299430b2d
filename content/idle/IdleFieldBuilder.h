// IdleFieldBuilder: the idle field of a stage, put together — the stage field template (grass,
// paths, hedges that keep the character on the field, the starting pile of red oil), the oil jack,
// the oil changer, the goal tank, the jetpack shop with the jetpack on display and its panel, the
// trash bin, the character, the cameras (CameraRigBuilder), the stage-clear confetti, and every
// item and effect template. BuildIdleField wires all of it into the idle controller's authored
// fields; with the donut chain switched on (a development game) the field also takes in the
// chain's annex to the west (content/donuts).
#pragma once

#include "content/idle/CameraRigBuilder.h"
#include "content/idle/JetpackShopBuilder.h"
#include "content/idle/OilChangerBuilder.h"
#include "content/idle/PlayerBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine
class GoalOilReceiver;
class IdleGameController;
class Jetpack;
class OilJack;
class TrashBox;

namespace content {

// Where everything stands (world units; +z runs up the screen, away from the camera) and how the
// camera frames it.
struct IdleFieldLayout {
  engine::Vec2 fieldMin{-11.0f, -16.0f};  // the walkable field's corner (x, z)
  engine::Vec2 fieldMax{11.0f, 22.0f};    // the opposite corner
  float hedgeHeight = 1.0f;               // the edges around the field
  float hedgeThickness = 0.8f;            // their depth
  // The chain reads bottom-left to top and back down the right: the starting pile, the oil
  // changer's intake (top right, fed also from the jack's pile top left), the goal tank (right),
  // far enough from the pile that a walk from the pile to the changer never brushes the tank's
  // hand-over volume.
  engine::Vec3 playerStart{-0.5f, 0.0f, -11.0f};    // where the character begins
  engine::Vec3 oilJack{-5.5f, 0.0f, 15.5f};         // the pump, its pile in front of it
  engine::Vec3 oilChanger{5.5f, 0.0f, 15.5f};       // the changer, intake to the left
  engine::Vec3 goalTank{5.5f, 0.0f, -2.5f};         // the goal tank
  engine::Vec3 startingPile{-8.0f, 0.0f, -4.0f};    // the starting pile's lower left package
  engine::Vec2 startingPileCell{0.65f, 1.75f};      // half a canister's width, its height
  engine::Vec3 jetpackDisplay{6.0f, 0.0f, -10.5f};  // the jetpack on its pedestal, its shop pad
  engine::Vec3 trashBin{-9.0f, 0.0f, 4.5f};         // the bin, by the left hedge above the pile
  JetpackShopTuning jetpackShop;                    // the shop around the jetpack on display
  CameraRigTuning cameras;                          // the idle cameras' framing
};

// What was built, for the scene builder, tests and tools.
struct IdleFieldObjects {
  PlayerParts player;                       // the character
  OilJack* oilJack = nullptr;               // the pump
  OilChangerParts oilChanger;               // the changer and its receiver
  GoalOilReceiver* goal = nullptr;          // the goal tank
  Jetpack* jetpack = nullptr;               // the jetpack on display
  TrashBox* trashBox = nullptr;             // the bin
  engine::VirtualCamera* camera = nullptr;  // the idle main camera
  JetpackShopParts jetpackShop;             // the shop, its jetpack and its camera's view
  CameraRig cameraRig;                      // every camera and the camera controller
};

// Builds the field into scene and sets the idle controller's references and templates. Call it
// after the idle controller is added and before the scene's creation step runs.
IdleFieldObjects BuildIdleField(engine::Scene& scene, IdleGameController& idle,
                                const IdleFieldLayout& layout = {});

}  // namespace content
