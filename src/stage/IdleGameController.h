// IdleGameController: runs the idle phase of the current stage. It is the idle phase's registry
// and item factory (IdleGameRegistry, which the facilities use) and, above every facility, the
// player and the shops, the stage flow that commands them: it sets up the stage goal, opens the
// start panel and frees the character when it closes, points the player to the jetpack shop
// when a purchase is worth it, checks the goal every frame and runs the stage clear.
#pragma once

#include <optional>

#include "data/SalesGoal.h"
#include "game/IdleGameRegistry.h"

class IdleGameController : public IdleGameRegistry {
 public:
  // The active scene's controller, found by the tag "IdleGameController"; null when the scene's
  // registry is not a full controller.
  static IdleGameController* Instance();

  // The tutorial on this object, or null (a stage flow without one).
  Tutorial* GetTutorial() const { return _tutorial.Get(); }

  // The goal built when the stage began (none before the first frame).
  const SalesGoal* GetSalesGoal() const { return _salesGoal ? &*_salesGoal : nullptr; }

  // The player closed the start panel: the character is free to move, and the jetpack shop is
  // shown when buying a grade is worth it.
  void OnCloseStartPanel();
  // The stage clear: the oil goes into the jetpack, the character wears it, the record says the
  // run phase comes next (saved at once), the confetti goes off and the walk to the run phase
  // begins. Runs once per scene.
  void ClearStage();
  // The oil jack and the oil changer catch up with time the game did not run (a full-screen ad).
  void AdvanceTime(float deltaTime) override;
  bool TutorialAllowsGoal() const override;

  // How long the jetpack shop is shown after the start panel closes, and how long the reminder
  // for a forgotten jetpack upgrade stays up.
  static constexpr float JetpackShopFocusSeconds = 2.0f;
  static constexpr float ForgottenUpgradeHintSeconds = 4.0f;
  // Both heaps of oil take this long to fly into the jetpack at the stage clear.
  static constexpr float PourSeconds = 1.5f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void InitializeSalesGoal();
  // Switches the stick off, swings the camera to the jetpack shop for two seconds and shows the
  // hint; onEnd runs when the camera is back.
  void ShowJetpackShop(std::function<void()> onEnd);
  void HideJetpackShopHint();
  // The character reached the end of the walk: the run phase takes over.
  void OnReachRunPhase();

  std::optional<SalesGoal> _salesGoal;  // the stage goal as it was set up
  engine::Ref<Tutorial> _tutorial;      // the tutorial on this object
};
