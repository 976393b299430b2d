/*
 * Drives an oil machine from its saved record: Start restores the output pile and the active
 * state, then Update lets the pacing controller start production and keeps the model's motion in
 * step with the stock. Derived machines build the production sequences and hand them to Run;
 * finished canisters go through CreateDistribution and MoveDistributionTo into the pile and leave
 * it by ReleaseDistribution. The saved stock counts and the pile describe the same canisters, so
 * both have to change together.
 */
#include "production/OilFactory.h"

#include <algorithm>

#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"
#include "production/FactoryController.h"
#include "production/ProductionLog.h"
#include "sound/Sound.h"

namespace {
// The row of a machine's table for an index, clamped to the rows there are; a machine cannot run
// on an empty table.
template <class T>
const T& Row(const std::vector<T>& table, int index) {
  if (const T* row = TableLookup::ClampedRow(table, index)) return *row;
  throw engine::ArgumentOutOfRangeException("index", "The oil machine's table has no rows.");
}
}  // namespace

const Store::Stock& OilFactory::MaxStock() const {
  return Row(Tables().maxStocksOfGrade, Grade());
}

float OilFactory::ProcessingCoolTime() const {
  // A rate of 20 per minute gives 60 / 20 = 3 seconds between starts.
  return 60.0f / Row(Tables().processCountPerMinOfGrade, Grade());
}

const std::vector<ContributionList>& OilFactory::RequiredContributions() const {
  return Tables().requiredContributions;
}

GradeUpTargetList OilFactory::GradeUpTargets() const {
  GradeUpTargetList targets;
  const auto& required = RequiredContributions();
  for (size_t g = 0; g < required.size(); ++g)
    targets.emplace_back(GradeUpTarget::SelfGrade, static_cast<int>(g));
  return targets;
}

// The order matters: _idleGame is needed to create canisters, and _started makes State() return
// the record for whatever runs from here on. Grade and maximum grade are settled before the piles
// are rebuilt.
void OilFactory::Start() {
  _idleGame = IdleGameRegistry::Instance();
  auto& store = Store::PermanentStore::Instance();
  _started = true;
  auto& state = SavedState();
  state.maxGrade = Row(Tables().maxGradeOfStage, store.stageIndex);
  state.grade = std::max(state.grade, 1);
  RebuildSources();
  // Canisters that were in the machine when progress was saved count as finished.
  state.stock.distributions += state.stock.processing;
  // With 4 canisters laid out and 2 in the machine, 6 are rebuilt below; leaving the 2 here would
  // count them again at the next start.
  state.stock.processing = 0;
  for (int i = 0; i < state.stock.distributions; ++i)
    MoveDistributionTo(i, CreateDistribution(), false);
  if (state.isActive)
    Activate();
  else
    Deactivate();
}

void OilFactory::Update() {
  if (factoryController && factoryController->CanMoveSourceToDistribution(false))
    factoryController->MoveSourceToDistribution(false);
  // Read after the controller's turn, so a change it makes to the processing count reaches the
  // model in the same frame.
  if (const auto* state = State()) SetModelWorking(state->stock.processing > 0);
}

void OilFactory::Activate() {
  auto& state = SavedState();
  state.isActive = true;
  // Start has just written the stage table's value here; an active machine gets at least 1
  // whatever that value was.
  state.maxGrade = std::max(state.maxGrade, 1);
  if (containerToHideModelsWhenInactive) containerToHideModelsWhenInactive->SetActive(true);
  if (inactiveShadowContainer) inactiveShadowContainer->SetActive(false);
  UpdateModel();
}

void OilFactory::Deactivate() {
  SavedState().isActive = false;
  if (containerToHideModelsWhenInactive) containerToHideModelsWhenInactive->SetActive(false);
  if (inactiveShadowContainer) inactiveShadowContainer->SetActive(true);
}

void OilFactory::ShowByGrade() {
  // Before Start there is no record, which counts as grade 0.
  const auto* state = State();
  const int grade = state ? state->grade : 0;
  if (modelsContainerForGrade1) modelsContainerForGrade1->SetActive(grade == 0);
  if (modelsContainer) modelsContainer->SetActive(grade > 0);
}

// Sets the owner that ReleaseDistribution checks, but touches neither the pile nor the stock
// count; the caller still has to place the canister.
Collectable& OilFactory::CreateDistribution() {
  Collectable& c =
      _idleGame->InstantiateCollectable(DistributionItemType(), distributionsContainer.Get(), true);
  c.SetBelongsToFactory(engine::Ref<BaseFactory>(this));
  return c;
}

void OilFactory::MoveDistributionTo(int positionIndex, Collectable& distribution, bool animate) {
  if (!_distributions.Place(positionIndex, distribution)) return;
  // Logged once per spell of overflow, not once per canister.
  const bool over = positionIndex >= MaxStock().distributions;
  // Positions count from 0: with room for 10, position 9 fits and 10 is the first one over. The
  // canister is laid out in either case.
  if (over && !_overCapacityWarned) ProductionLog.Warning(OverCapacityWarning);
  _overCapacityWarned = over;
  const engine::Vec3 target =
      DistributionPile::LocalPositionOf(distribution.GetItemType(), positionIndex);
  if (!animate) {
    distribution.transform().SetLocalPosition(target);
    return;
  }
  AnimateToPile(distribution, target);
}

void OilFactory::ReleaseDistribution(Collectable& distribution) {
  // The owner is cleared on the first release, so a repeated call for the same canister stops here
  // and the stock drops only once.
  if (distribution.BelongsToFactory() != this) return;
  distribution.SetBelongsToFactory(nullptr);
  _distributions.Remove(distribution);
  SavedState().stock.distributions -= 1;
}

void OilFactory::Run(engine::tween::Sequence sequence, bool skipMotion) {
  _movingSequences.push_back(sequence);
  // Advances past the longest regular wait in one step: at 3 seconds per start and a processing
  // capacity of 5, by 3 * 5 + 100 = 115 seconds.
  if (skipMotion)
    sequence.ManualUpdate(ProcessingCoolTime() * static_cast<float>(MaxStock().processing) +
                          100.0f);
}

void OilFactory::ForgetFinishedSequences() {
  std::erase_if(_movingSequences,
                [](const engine::tween::Sequence& s) { return !s.IsActive() || s.IsComplete(); });
}

void OilFactory::ForceAdvanceTime(float deltaTime) {
  // Works on a copy because a sequence that completes here may call ForgetFinishedSequences, which
  // erases from the member list during the loop.
  auto running = _movingSequences;
  for (auto& s : running)
    s.ManualUpdate(deltaTime);
}

void OilFactory::OnGradeUp(int newGrade) {
  UpdateModel();
  const engine::Vec3 position = transform().position();
  // Reaching grade 1 is the activation: it has its own effect and skips the vibration and the
  // report.
  if (newGrade == 1) {
    _idleGame->PlayActivatedEffectAt(position, nullptr);
    return;
  }
  if (auto* effect = _idleGame->PlayGradeUpEffectAt(position, nullptr))
    effect->transform().SetLocalScale(effect->transform().localScale() * GradeUpEffectScale());
  Sound::PlayVibration(6);
  // Reported one lower than the grade reached, so the step to grade 2 is sent as 1.
  ReportGradeUp(Store::PermanentStore::Instance().stageIndex, newGrade - 1);
}
