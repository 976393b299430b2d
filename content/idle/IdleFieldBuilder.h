// IdleFieldBuilder: the idle field of a stage, put together — the stage field template (grass,
// paths, hedges that keep the character on the field, the starting pile of red oil), the oil jack,
// the oil changer, the goal tank, the jetpack shop with the jetpack on display and its panel, the
// trash bin, the character, the cameras (CameraRigBuilder), the stage-clear confetti, and every
// item and effect template. BuildIdleField wires all of it into the idle controller's authored
// fields. The donut chain (content/donuts) is built beside it by the game scene when it is
// switched on, on a layout widened for its annex.
#pragma once

#include "content/common/IdleFieldLayout.h"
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

// How the idle field is framed and dressed beyond where things stand.
struct IdleFieldFraming {
  JetpackShopTuning jetpackShop;  // the shop around the jetpack on display
  CameraRigTuning cameras;        // the idle cameras' framing
};

// What was built, for the scene builder, tests and tools.
struct IdleFieldObjects {
  engine::GameObject* facilities = nullptr;  // the parent of everything on the field
  PlayerParts player;                        // the character
  OilJack* oilJack = nullptr;                // the pump
  OilChangerParts oilChanger;                // the changer and its receiver
  GoalOilReceiver* goal = nullptr;           // the goal tank
  Jetpack* jetpack = nullptr;                // the jetpack on display
  TrashBox* trashBox = nullptr;              // the bin
  engine::VirtualCamera* camera = nullptr;   // the idle main camera
  JetpackShopParts jetpackShop;              // the shop, its jetpack and its camera's view
  CameraRig cameraRig;                       // every camera and the camera controller
};

// Builds the field into scene and sets the idle controller's references and templates. Call it
// after the idle controller is added and before the scene's creation step runs.
IdleFieldObjects BuildIdleField(engine::Scene& scene, IdleGameController& idle,
                                const IdleFieldLayout& layout = {},
                                const IdleFieldFraming& framing = {});

}  // namespace content
