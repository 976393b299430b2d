/*
 * Runs canisters through the machine as tween sequences. A start takes the top source from the
 * storage, draws it in and destroys it, waits, then shows the product at the output and sends it
 * to a pile. The product exists from the start but stays inactive until the wait is over. Stock
 * counters are not changed here: the caller's onComplete does that once the product has been sent
 * to its pile. Grade tables come from MasterData and the saved state from PermanentStore.
 */
#include "production/OilChanger.h"

#include <algorithm>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"
#include "production/FactoryController.h"
#include "production/OilChangerModel.h"
#include "production/OilChangerSourceStorage.h"
#include "production/ProductionLog.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/StageProgress.h"

namespace tw = engine::tween;

namespace {
// Seconds of the two fixed moves of a canister through the machine.
constexpr float IntakeMoveTime = 0.2f;
constexpr float OutputMoveTime = 0.35f;
}  // namespace

OilFactoryTables OilChanger::Tables() const {
  return {MasterData::OilChangerMaxGradeOfStage(), MasterData::OilChangerMaxStocksOfGrade(),
          MasterData::OilChangerProcessCountPerMinOfGrade(),
          MasterData::OilChangerRequiredContributionsToGrade()};
}

Store::BaseFactoryState& OilChanger::SavedState() const {
  return Store::PermanentStore::Instance().oilChanger;
}

// Recreates the stored canisters from the saved counts, so _idleGame must be set by then.
void OilChanger::RebuildSources() {
  const auto& kinds = SourceItemTypes();
  const auto& sources = SavedState().stock.sources;
  for (size_t i = 0; i < kinds.size() && i < sources.size(); ++i)
    for (int n = 0; n < sources[i]; ++n) {
      Collectable& c = _idleGame->InstantiateCollectable(
          kinds[i], sourceStorage ? &sourceStorage->transform() : nullptr, false);
      // No callback is passed, because the saved counts already include these units and booking
      // them again would double them.
      AddToSources(&c, nullptr, true, false);
    }
}

void OilChanger::OnSourceHandedIn() {
  auto& store = Store::PermanentStore::Instance();
  StageProgress::Record(store.stats.putToOilChangerCountTotal,
                        store.stats.putToOilChangerCountInStage, store.stageIndex,
                        GameAnalyticsEventTracker::Progress_01_RedPutUU);
}

void OilChanger::AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                              bool skipSound) {
  if (!source)
    source = &_idleGame->InstantiateCollectable(
        SourceItemTypes()[0], sourceStorage ? &sourceStorage->transform() : nullptr, false);
  const auto& kinds = SourceItemTypes();
  // A kind the machine does not take throws before the storage is touched.
  if (std::find(kinds.begin(), kinds.end(), source->GetItemType()) == kinds.end())
    throw engine::ArgumentOutOfRangeException("source");
  if (!sourceStorage) return;
  sourceStorage->Add(*source, std::move(onComplete), skipMotion, skipSound);
}

void OilChanger::MoveSourcesToDistribution(Action onComplete, bool skipMotion) {
  Collectable* source = sourceStorage ? sourceStorage->Take() : nullptr;
  if (source && processingContainer) source->transform().SetParent(processingContainer.Get(), true);
  Collectable& distribution = CreateDistribution();
  distribution.gameObject().SetActive(false);
  distribution.DisableCollider();

  // One unit's whole run lasts the cool time multiplied by the units allowed in processing, which
  // keeps the output at one unit per cool time. With 1.5 s and 2 units the run is 3 s, so the wait
  // is 3 - 0.2 - 0.35 = 2.45 s.
  float wait = ProcessingCoolTime() * static_cast<float>(MaxStock().processing) - IntakeMoveTime -
               OutputMoveTime;
  // Happens when that product is below 0.55 s: 0.25 s and 2 units give 0.5 - 0.55 = -0.05. The run
  // then lasts the 0.55 s of the two moves.
  if (wait < 0.0f) {
    ProductionLog.Warning(NegativeProcessingTimeWarning);
    wait = 0.0f;
  }
  auto pose = [](const engine::Ref<engine::Transform>& t) {
    return t ? std::pair{t->position(), t->rotation()}
             : std::pair{engine::Vec3(0.0f), engine::math::Identity};
  };
  // Positions and rotations are read once, at the start, so points that move later do not affect a
  // run under way. A missing point stands for the world origin without rotation.
  const auto [p1, r1] = pose(processingPoint1);
  const auto [p2, r2] = pose(processingPoint2);
  const auto [p3, r3] = pose(processingPoint3);

  auto sequence = tw::MakeSequence(scene());
  if (source) {
    auto& st = source->transform();
    // A tween still running on the canister would pull against the intake move.
    tw::TweenManager::Of(scene()).Kill(st);
    sequence.Append(tw::DOMove(st, p1, IntakeMoveTime).SetEase(tw::Ease::Linear))
        .Join(tw::DORotateQuaternion(st, r1, IntakeMoveTime).SetEase(tw::Ease::OutQuint));
  } else {
    // Without a source the intake time still passes, so the product appears at the same moment as
    // in a normal run.
    sequence.AppendInterval(IntakeMoveTime);
  }
  // The callbacks run later, when either object may be gone, so they hold references and check
  // them.
  engine::Ref<Collectable> sourceRef(source);
  engine::Ref<Collectable> distributionRef(distribution);
  sequence.AppendCallback([sourceRef] {
    if (auto* s = sourceRef.Get()) s->scene().Destroy(s->gameObject());
  });
  sequence.AppendInterval(wait);
  // Captured by name: a structured binding cannot be captured by every compiler the game uses.
  sequence.AppendCallback([distributionRef, position = p2, rotation = r2] {
    if (auto* d = distributionRef.Get()) {
      // Placed before it is activated, so it does not show for a moment where it was created.
      d->transform().SetPositionAndRotation(position, rotation);
      d->gameObject().SetActive(true);
    }
  });
  auto& dt = distribution.transform();
  sequence.Append(tw::DOMove(dt, p3, OutputMoveTime).SetEase(tw::Ease::InCubic))
      .Join(tw::DORotateQuaternion(dt, r3, OutputMoveTime).SetEase(tw::Ease::InCubic));
  engine::Ref<OilChanger> self(this);
  sequence.SetLink(gameObject()).OnComplete([self, distributionRef, onComplete, skipMotion] {
    OilChanger* changer = self.Get();
    Collectable* d = distributionRef.Get();
    if (!changer || !d) return;
    // The pile index is chosen at the end of the run, because the piles can change while the unit
    // is being processed.
    changer->MoveDistributionTo(changer->_distributions.FindMinimumDistributableIndex(), *d,
                                !skipMotion);
    // The collider has been off since creation and comes back once the product is on its way to a
    // pile.
    d->EnableCollider();
    changer->ForgetFinishedSequences();
    if (onComplete) onComplete();
  });
  Run(sequence, skipMotion);
}

// localTarget is in the space of the product's parent, so the parent must be set before this call.
// Earlier tweens are ended first, as they would compete for the same transform.
void OilChanger::AnimateToPile(Collectable& distribution, const engine::Vec3& localTarget) {
  auto& t = distribution.transform();
  tw::TweenManager::Of(scene()).Kill(t);
  tw::DOLocalMove(t, localTarget, 0.2f).SetEase(tw::Ease::Linear);
  tw::DOLocalRotate(t, engine::Vec3(0.0f), 0.2f).SetEase(tw::Ease::Linear);
}

void OilChanger::SetModelWorking(bool working) {
  if (auto* model = _activeModel.Get()) model->SetIsWorking(working);
}

// Sets the model that SetModelWorking switches; without one that call does nothing. Capacities
// depend on the grade, so the displays are redrawn here and do not wait for the controller's next
// Update.
void OilChanger::UpdateModel() {
  _activeModel = ShowModelOfGrade(modelsByGrade);
  if (factoryController) factoryController->UpdateUI();
}

void OilChanger::ReportGradeUp(int stageIndex, int newGrade) const {
  GameAnalyticsEventTracker::Event_GradeUpYellowFactory(stageIndex, newGrade);
}
