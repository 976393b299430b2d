/*
 * Runs a shop whose grade is an index into a table of upgrades built for the current stage. Start
 * builds the table, derives the prices and the maximum grade from it, and schedules a pass over
 * rows that need no purchase. Update keeps the display model matched to the next row. OnGradeUp
 * sends a copy of that model to the player, and ApplyGradeUp changes the player when it lands, or
 * at once if no copy can be made.
 */
#include "shop/PlayerShop.h"

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/IdleGameRegistry.h"
#include "player/Player.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "shop/PlayerShopModel.h"
#include "sound/Sound.h"

namespace tw = engine::tween;

PlayerShop::Table PlayerShop::ConstructGradeUpTargetsTableOfStage(int stageIndex) {
  // The free entry 0 stands for the unbought shop, so a shop grade indexes the table directly
  // without an offset.
  Table table{{GradeUpTarget::None, 0, {}}};
  const auto& rows = MasterData::PlayerShopGradeUpTargets();
  // Two passes over the same rows put the prior ones first and keep master order within each
  // group.
  for (const bool prior : {true, false})
    for (const MasterData::ShopTarget& row : rows)
      if (row.isPrior == prior && stageIndex >= row.minStageIndex)
        table.push_back({row.target, row.targetGrade, row.requiredItems});
  return table;
}

Store::BaseContributableState* PlayerShop::ContributableState() const {
  // The saved grade is withheld until Start, since it means nothing before the table it indexes
  // has been built.
  return _started ? &Store::PermanentStore::Instance().playerShop : nullptr;
}

GradeUpTargetList PlayerShop::GradeUpTargets() const {
  GradeUpTargetList targets;
  for (const TableEntry& entry : _gradeUpTargets)
    targets.emplace_back(entry.target, entry.targetGrade);
  return targets;
}

void PlayerShop::Start() {
  _started = true;
  _idleGame = IdleGameRegistry::Instance();
  _player = _idleGame ? _idleGame->GetPlayer() : nullptr;
  _gradeUpTargets =
      ConstructGradeUpTargetsTableOfStage(Store::PermanentStore::Instance().stageIndex);
  _requiredContributions.clear();
  for (const TableEntry& entry : _gradeUpTargets)
    _requiredContributions.push_back(entry.requiredItems);
  // Entry 0 is no purchase: a table of 3 entries gives a maximum grade of 2.
  SetMaxGrade(static_cast<int>(_gradeUpTargets.size()) - 1);
  engine::Ref<PlayerShop> self(this);
  // The scheduled call holds a reference rather than a bare this, and does nothing if the shop is
  // gone by then.
  scene().scheduler().Invoke(*this, 0.0f, [self] {
    if (self) self->SkipAlreadyAchievedGrades();
  });
}

void PlayerShop::SkipAlreadyAchievedGrades() {
  Store::BaseContributableState* state = ContributableState();
  if (!state) return;
  // Silent: no grade-up call, no effect, and the counts given so far stay as they are.
  while (state->grade + 1 < static_cast<int>(_gradeUpTargets.size()) &&
         AlreadyAchievedGrade(state->grade + 1))
    state->grade += 1;
}

bool PlayerShop::AlreadyAchievedGrade(int g) const {
  if (g < 0 || g >= static_cast<int>(_gradeUpTargets.size())) return false;
  const TableEntry& entry = _gradeUpTargets[static_cast<size_t>(g)];
  // Must precede the target check: entry 0 has target None and would otherwise throw.
  if (entry.requiredItems.empty()) return true;
  if (entry.target != GradeUpTarget::PlayerSpeed)
    throw engine::ArgumentOutOfRangeException("target",
                                              "The player shop sells player grades only.");
  // The speed grade alone is compared because ApplyGradeUp gives speed and capacity the same
  // number.
  return Store::PermanentStore::Instance().player.speedGrade >= entry.targetGrade;
}

void PlayerShop::UpdateTargetModel() {
  engine::GameObject* wanted = nullptr;
  if (model && !IsMaxGrade() && IsContributable()) {
    const auto next = static_cast<size_t>(Grade() + 1);
    if (next < _gradeUpTargets.size() &&
        _gradeUpTargets[next].target == GradeUpTarget::PlayerSpeed) {
      // Player grades count from 0 and the model names from 1, so grade 1 goes with the Grade2
      // model.
      if (_gradeUpTargets[next].targetGrade == 1) wanted = model->playerSpeedGrade2Model.Get();
      if (_gradeUpTargets[next].targetGrade == 2) wanted = model->playerSpeedGrade3Model.Get();
    }
  }
  // Runs every frame, so models are switched only when the choice changes.
  if (wanted == _targetModel.Get()) return;
  _targetModel = wanted;
  // Hiding has to come before activation, because the wanted model is among those hidden.
  if (model) model->HideAll();
  if (wanted) wanted->SetActive(true);
}

void PlayerShop::OnGradeUp(int shopNewGrade) {
  const TableEntry& entry = _gradeUpTargets.at(static_cast<size_t>(shopNewGrade));
  if (entry.target != GradeUpTarget::PlayerSpeed)
    throw engine::ArgumentOutOfRangeException("target",
                                              "The player shop sells player grades only.");
  // Copied out as a number so that the landing callback does not depend on a reference into the
  // table.
  const int targetGrade = entry.targetGrade;
  // Only UpdateTargetModel changes this reference, so it is still the model the last update put on
  // show.
  engine::GameObject* shown = _targetModel.Get();
  Player* player = _player.Get();
  if (shown && shown->sourcePrefab() && model && player) {
    // A copy of the bought model hops onto the player; the grade comes with its landing.
    engine::GameObject& copy = scene().Instantiate(*shown, &model->transform());
    copy.SetActive(true);
    // The copy takes over the shown model's pose and scale, so the hop starts from where that
    // model stands.
    copy.transform().SetPositionAndRotation(shown->transform().position(),
                                            shown->transform().rotation());
    copy.transform().SetLocalScale(shown->transform().localScale());
    engine::Ref<PlayerShop> self(this);
    engine::Ref<engine::GameObject> flying(copy);
    tw::DOJump(copy.transform(), player->transform().position(), ModelJumpPower, 1,
               ModelJumpSeconds)
        .SetEase(tw::Ease::Linear)
        .SetLink(copy)
        .OnComplete([self, flying, targetGrade] {
          // The shop and the copy are checked separately, as either may be gone when the hop ends.
          if (self) self->ApplyGradeUp(targetGrade);
          if (engine::GameObject* c = flying.Get()) c->scene().Destroy(*c);
        });
  } else {
    // Only player grades 1 and 2 have a display model (built by a template, so that it can be
    // copied): without one the grade is applied at once.
    ApplyGradeUp(targetGrade);
  }
  GameAnalyticsEventTracker::Event_GradeUpPlayer(Store::PermanentStore::Instance().stageIndex,
                                                 targetGrade);
  SkipAlreadyAchievedGrades();
}

void PlayerShop::ApplyGradeUp(int targetGrade) {
  Player* player = _player.Get();
  // Without a player there is no grade change, effect or vibration.
  if (!player) return;
  player->UpdateCapacityGrade(targetGrade);
  player->UpdateSpeedGrade(targetGrade);
  if (IdleGameRegistry* idle = _idleGame.Get())
    idle->PlayGradeUpEffectAt(player->transform().position(), &player->transform());
  Sound::PlayVibration(GradeUpVibrationMilliseconds);
}
