// PlayerShop: sells the player's grades (speed and carrying capacity together) for money, through
// the contribution area in front of it. What it sells in a stage is a table built from the shop's
// master rows: prior rows first, earlier stages' rows kept. Rows that are free or whose player
// grade the player already has are passed over silently. A bought upgrade's display model jumps
// onto the player, who then takes the new grade.
#pragma once

#include <vector>

#include "contribution/BaseContributable.h"
#include "data/GradeUpTarget.h"
#include "engine/core/Object.h"

class IdleGameRegistry;
class Player;
class PlayerShopModel;

class PlayerShop : public BaseContributable {
 public:
  // Entry g of a stage's table: what grade g of the shop grants and costs.
  struct TableEntry {
    GradeUpTarget target = GradeUpTarget::None;  // what it grades up
    int targetGrade = 0;                         // the 0-based player grade it grants
    ContributionList requiredItems;              // its price; empty when free
  };
  using Table = std::vector<TableEntry>;

  static constexpr float ModelJumpPower = 3.0f;           // the bought model's hop onto the player
  static constexpr float ModelJumpSeconds = 0.2f;         // its duration
  static constexpr int GradeUpVibrationMilliseconds = 6;  // the tap when it lands

  engine::Ref<PlayerShopModel> model;  // the display models

  // Entry 0 (None, 0, nothing), then the master's prior rows offered by the stage, then its other
  // rows offered by the stage, each in master order.
  static Table ConstructGradeUpTargetsTableOfStage(int stageIndex);

  const std::vector<ContributionList>& RequiredContributions() const override {
    return _requiredContributions;
  }
  GradeUpTargetList GradeUpTargets() const override;
  bool IsContributable() const override { return !IsMaxGrade(); }
  // Plays the bought row's model onto the player and applies its grade; reports it; passes the
  // rows that follow if they are already achieved.
  void OnGradeUp(int shopNewGrade) override;

  engine::GameObject* targetModel() const { return _targetModel.Get(); }

 protected:
  Store::BaseContributableState* ContributableState() const override;
  void Start() override;
  // Shows the model of the row on offer.
  void Update() override { UpdateTargetModel(); }

 private:
  void SkipAlreadyAchievedGrades();
  // Grade g needs no purchase: a free row, or a player grade the player already has.
  bool AlreadyAchievedGrade(int g) const;
  void UpdateTargetModel();
  // The player takes the row's grade, with the grade-up effect and a vibration.
  void ApplyGradeUp(int targetGrade);

  bool _started = false;                                 // Start ran: the saved record is in use
  Table _gradeUpTargets;                                 // the current stage's table
  std::vector<ContributionList> _requiredContributions;  // its requiredItems column
  engine::Ref<IdleGameRegistry> _idleGame;               // the idle controller
  engine::Ref<Player> _player;                           // who gets the grades
  engine::Ref<engine::GameObject> _targetModel;          // the display model shown now
};
