/*
 * Supplies the pump's record, tables and motions to OilFactory. A production run is just a timed
 * wait: MoveSourcesToDistribution queues it through Run, and the canister is created when it ends,
 * then set at the generation point and sent to the pile. UpdateModel swaps pumps on a grade change
 * while carrying the animation phase over.
 */
#include "production/OilJack.h"

#include <algorithm>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "production/FactoryController.h"
#include "production/OilJackModel.h"
#include "production/ProductionLog.h"
#include "publishing/GameAnalyticsEventTracker.h"

namespace tw = engine::tween;

namespace {}  // namespace

// The struct holds references, so the tables must outlive it.
OilFactoryTables OilJack::Tables() const {
  return {MasterData::OilJackMaxGradeOfStage(), MasterData::OilJackMaxStocksOfGrade(),
          MasterData::OilJackProcessCountPerMinOfGrade(),
          MasterData::OilJackRequiredContributionsToGrade()};
}

Store::BaseFactoryState& OilJack::SavedState() const {
  return Store::PermanentStore::Instance().oilJack;
}

void OilJack::AddToSources(Collectable*, Action, bool, bool) {
  throw engine::NotImplementedException("The oil jack takes no sources.");
}

void OilJack::MoveSourcesToDistribution(Action onComplete, bool skipMotion) {
  // Each canister takes the cool time multiplied by the processing capacity. At 3 seconds and a
  // capacity of 5 that is 15 seconds, so five overlapping runs started 3 seconds apart finish one
  // canister every 3 seconds.
  float interval = ProcessingCoolTime() * static_cast<float>(MaxStock().processing);
  if (interval < 0.0f) {
    ProductionLog.Warning("Oil Jack processing time is below 0 seconds; using 0.");
    interval = 0.0f;
  }
  // Looked up again on completion; if the jack is gone by then, no canister is made and onComplete
  // is not called.
  engine::Ref<OilJack> self(this);
  auto sequence = tw::MakeSequence(scene());
  sequence.AppendInterval(interval)
      .SetLink(gameObject())
      .OnComplete([self, onComplete, skipMotion] {
        OilJack* jack = self.Get();
        if (!jack) return;
        Collectable& canister = jack->CreateDistribution();
        if (auto* point = jack->distributionGenerationPoint.Get())
          canister.transform().SetPositionAndRotation(point->position(), point->rotation());
        canister.EnableCollider();
        // The position is chosen now and not at the start of the wait, since canisters may have
        // been released or added meanwhile.
        jack->MoveDistributionTo(jack->_distributions.FindMinimumDistributableIndex(), canister,
                                 !skipMotion);
        jack->ForgetFinishedSequences();
        if (onComplete) onComplete();
      });
  // With skipMotion the completion above, onComplete included, runs before this method returns.
  Run(sequence, skipMotion);
}

void OilJack::AnimateToPile(Collectable& distribution, const engine::Vec3& localTarget) {
  auto& t = distribution.transform();
  // Ends earlier motions of the canister, which would otherwise compete with the jump for its
  // position.
  tw::TweenManager::Of(scene()).Kill(t);
  const engine::Vec3 worldTarget =
      distributionsContainer ? distributionsContainer->TransformPoint(localTarget) : localTarget;
  tw::DOJump(t, worldTarget, 3.0f, 1, 0.3f).SetEase(tw::Ease::Linear);
  tw::DOLocalRotate(t, engine::Vec3(0.0f), 0.3f).SetEase(tw::Ease::InSine);
}

void OilJack::SetModelWorking(bool working) {
  if (auto* model = _activeModel.Get()) model->SetIsWorking(working);
}

void OilJack::UpdateModel() {
  std::vector<engine::AnimatorStateInfo> remembered;
  const bool hadModel = static_cast<bool>(_activeModel);
  // Has to be read before ShowModelOfGrade switches every model off. SetAnimatorState throws when
  // the counts differ, so the pumps of all grades need the same number of animated parts.
  if (hadModel) remembered = _activeModel->GetAnimatorState();
  _activeModel = ShowModelOfGrade(modelsByGrade);
  // The new pump goes on at the phase of the cycle where the old one was.
  if (auto* model = _activeModel.Get(); model && hadModel) model->SetAnimatorState(remembered);
  if (factoryController) factoryController->UpdateUI();
}

void OilJack::ReportGradeUp(int stageIndex, int newGrade) const {
  GameAnalyticsEventTracker::Event_GradeUpRedFactory(stageIndex, newGrade);
}
