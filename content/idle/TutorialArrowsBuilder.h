// TutorialArrowsBuilder: the first stage's tutorial as it stands in the scene — five bright 3D
// arrows that bob over the places the tutorial points to (the oil jack's output pile, the oil
// changer's intake pad, its output pile, the goal tank, the jetpack shop's pad), built hidden,
// and the Tutorial on the idle controller's object with its arrows wired. The arrows are placed
// from the built facilities, so they stand over the right machine wherever the layout puts it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class IdleGameController;
class Tutorial;

namespace content {

struct IdleFieldObjects;

// Authored values of the arrows. Each offset is where an arrow's tip rests, from the place it
// points to, in world axes (+z away from the camera); an output pile's origin is the middle of its
// five columns and it fills from the left. Every arrow leans back, away from the camera, so that
// the idle camera sees it side-on, pointing down the screen at its place.
struct TutorialArrowsTuning {
  engine::Vec3 oilJackPile{-1.6f, 2.2f, -1.2f};       // over the pile's first canisters
  engine::Vec3 oilChangerIntake{0.0f, -0.5f, -1.8f};  // from the intake volume's centre
  engine::Vec3 oilChangerOutput{-1.6f, 2.2f, -1.0f};  // over the pile's first canisters
  engine::Vec3 goalTank{2.5f, 1.6f, -1.0f};        // from the tank's centre, right of its balloon
  engine::Vec3 jetpackShopPad{0.0f, 0.9f, -0.6f};  // from the shop pad's centre
  float lean = 50.0f;                              // degrees from upright, away from the camera
  float headRadius = 0.8f;                         // the cone that points at the place
  float headHeight = 1.2f;                         // from the tip to the cone's base
  float shaftRadius = 0.3f;                        // the stem behind the cone
  float shaftLength = 1.0f;                        // its length
  engine::Vec4 color{1.0f, 0.24f, 0.6f, 1.0f};     // a pink no machine or canister wears
  float bounceHeight = 0.5f;                       // how far the arrow bobs back along itself
  float bounceSeconds = 0.45f;                     // one way of the bob
};

// The tutorial and its arrows, for the scene builder and tests.
struct TutorialArrows {
  Tutorial* tutorial = nullptr;                                // on the idle controller's object
  engine::GameObject* oilJackArrow = nullptr;                  // over the jack's output pile
  engine::GameObject* oilChangerSourcesArrow = nullptr;        // over the changer's intake
  engine::GameObject* oilChangerDistributionsArrow = nullptr;  // over the changer's output
  engine::GameObject* goalOilReceiverArrow = nullptr;          // over the goal tank
  engine::GameObject* jetpackShopArrow = nullptr;              // over the jetpack shop's pad
};

// Builds the arrows under parent over what built holds, adds the Tutorial to idle's object and
// wires the arrows into it. Call it before the scene's creation step runs.
TutorialArrows BuildTutorialArrows(engine::GameObject& parent, IdleGameController& idle,
                                   const IdleFieldObjects& built,
                                   const TutorialArrowsTuning& tuning = {});

}  // namespace content
