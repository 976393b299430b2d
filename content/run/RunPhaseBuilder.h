// RunPhaseBuilder: the run phase of the game scene, put together — the run controller (tag
// "RunGameController", built inactive: the game shell activates it when the run phase begins)
// with one jump field per stage, the run character (its physics body and its model, the idle
// character's first look with the jetpack on), the run cameras (a running view behind and above
// the character, and a wider flying view from a point that rises half as high as the character,
// so the character and the ground stay in frame), the props, the stage-clear confetti and the run
// panels; and the game shell's links into the controller.
#pragma once

#include "content/run/JumpFieldBuilder.h"
#include "content/run/RunPanelsBuilder.h"
#include "content/run/RunPropsBuilder.h"
#include "content/run/RunTuning.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine
class Game;
namespace RunGame {
class RunGameController;
class RunGamePlayerController;
}  // namespace RunGame

namespace content {

// Where the run phase stands and how its cameras frame it (world units). The flying view rises by
// a share of the character's height and falls behind as it climbs, so a flight up to the 30 m
// ceiling and the distance label on the ground beneath it both stay on a 9:16 screen, the
// character never less than 90 px of 960 tall.
struct RunPhaseLayout {
  // Off to the side of the idle field, so neither shows in the other's cameras.
  engine::Vec3 origin{400.0f, 0.0f, 0.0f};
  float runnerStartZ = -20.0f;                    // where the character stands at the start
  engine::Vec3 runOffset{4.0f, 6.5f, -15.0f};     // the running view, from the character
  engine::Vec3 runAim{0.0f, 2.5f, 12.0f};         // what it looks at, ahead of the character
  float runFieldOfView = 55.0f;                   // degrees
  float flyHeightShare = 0.9f;                    // of the character's height the flying view keeps
  float flyPullBackPerMetre = 0.6f;               // and how far back it falls per metre of it
  engine::Vec3 flyOffset{4.0f, 18.0f, -26.0f};    // the flying view, high over the goal arch
  engine::Vec3 flyAim{0.0f, -6.0f, 14.0f};        // looked at, ahead of and below that point
  float flyFieldOfView = 40.0f;                   // degrees
  float cameraDamping = 0.15f;                    // seconds of follow lag
  engine::Vec3 confettiOffset{0.0f, 3.0f, 4.0f};  // the stage-clear confetti, from the low point
  JumpFieldLayout field;                          // the jump fields
  RunTuning tuning;                               // the flight and the run phase's gravity
  RunPropsTuning props;                           // the marker, the wall, the distance label
  RunPanelsStyle panels;                          // the run panels
};

// What was built, for the game scene and tests.
struct RunPhase {
  RunGame::RunGameController* controller = nullptr;    // the run controller
  RunGame::RunGamePlayerController* player = nullptr;  // the run character
  engine::VirtualCamera* mainCamera = nullptr;         // the running view
  engine::VirtualCamera* flyingCamera = nullptr;       // the flying view
  RunPanels panels;                                    // the run panels
  RunProps props;                                      // the props
};

// Builds the run phase into scene and connects game's links to its controller.
RunPhase BuildRunPhase(engine::Scene& scene, Game& game, const RunPhaseLayout& layout = {});

}  // namespace content
