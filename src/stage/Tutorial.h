// Tutorial: guides the player through the oil chain on the first stage. Each frame it derives its
// step from the saved lifetime counters (so a restart resumes at the right step with nothing
// saved of its own), shows the arrow over the next place to go and swings the camera there once.
// Until the goal tank's step it keeps the goal closed (CanPutItemsToGoal). It also owns the arrow
// over the jetpack shop, which the idle controller shows with its jetpack hint. It lives on the
// idle controller's object.
//
// Steps: 0 not started; 1 fetch red oil at the oil jack; 2 put it into the oil changer; 3 the
// changer is processing; 4 take yellow oil from the changer's output; 5 put it into the goal
// tank; 6 done.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class IdleGameController;

class Tutorial : public engine::Behaviour {
 public:
  // How long the camera rests on each place it shows, and what it adds to the processing time of
  // one canister while the changer works.
  static constexpr float FocusSeconds = 2.0f;
  static constexpr float ProcessingFocusExtraSeconds = 0.5f;

  engine::Ref<engine::GameObject> oilJackArrow;                  // over the jack's output pile
  engine::Ref<engine::GameObject> oilChangerSourcesArrow;        // over the changer's intake
  engine::Ref<engine::GameObject> oilChangerDistributionsArrow;  // over the changer's output
  engine::Ref<engine::GameObject> goalOilReceiverArrow;          // over the goal tank
  engine::Ref<engine::GameObject> jetpackShopArrow;              // over the jetpack shop's pad

  // The tutorial is over, or does not apply to this stage.
  bool IsCompleted() const { return _isCompleted; }
  // The goal tank may take items.
  bool CanPutItemsToGoal() const { return _canPutItemsToGoal; }
  // The step reached, 0 … 6.
  int step() const { return _step; }

  // Shows the arrow over the jetpack shop; the other arrows stay as they are.
  void ShowJetpackShopInstruction();
  void HideJetpackShopInstruction();

 protected:
  void Start() override;
  void Update() override;

 private:
  // Takes every step the counters allow, in order; withFocus swings the camera to the last
  // reached step that shows a place (a frame that passes several steps makes one camera move).
  void UpdateStep(bool withFocus);
  void ShowOilJackInstruction();
  void ShowOilChangerSourcesInstruction();
  void ShowOilChangerDistributionsInstruction();
  void ShowGoalOilReceiverInstruction();
  void HideAllInstructions();
  // Hides all five arrows, then shows arrow.
  void ShowOnly(const engine::Ref<engine::GameObject>& arrow);
  // Stops the character and shows target for duration seconds; the character is free again when
  // the camera is back.
  void TemporarilyFocusOn(engine::Transform& target, float duration);
  // One canister's processing time at the changer's saved grade, plus the extra half second.
  static float ProcessingFocusSeconds();

  engine::Ref<IdleGameController> _idleGame;  // the idle controller on this object
  int _step = 0;                              // 0 … 6, only grows
  bool _isFirstFrame = false;                 // the first frame moves no camera
  int _stageIndex = 0;                        // the saved stage index at start
  bool _isCompleted = false;                  // only ever turns true
  bool _canPutItemsToGoal = false;            // only ever turns true
};
