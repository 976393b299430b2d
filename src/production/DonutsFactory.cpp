/*
 * Turns stored ingredients into donuts on an output grid, with the saved record supplying the
 * counts at start. Start rebuilds the objects from that record, and Update then asks
 * factoryController each frame whether a source may move. For each unit, PrepareUnit takes
 * ingredients from the storages and creates a hidden donut plus a plain decoy, and either the
 * legacy or the chimney motion carries them along the same kind of main sequence. Both motions end
 * in PutDonutAt, which fills _distributions, the map that the lookups and ReleaseDistribution
 * share. Only legacy sequences are kept in _movingSequences, so ForceAdvanceTime moves only those.
 */
#include "production/DonutsFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"
#include "production/DonutsFactoryModel.h"
#include "production/DonutsFactorySourceStorage.h"
#include "production/FactoryController.h"
#include "production/ProductionLog.h"

namespace tw = engine::tween;

namespace {

// Where a unit leaves the machine, in the processing container's space.
const engine::Vec3 MachineExit{-4.45f, 0.0f, 0.0f};
// Share of the path a unit travels as yellow oil before it becomes a donut, per model.
constexpr float LegacyShareAsSource = 0.45f;
constexpr float ChimneyShareAsSource = 0.48f;

// Does nothing when the item is already gone, so the delayed callbacks can call it without
// checking first.
void Destroy(const engine::Ref<Collectable>& item) {
  if (auto* c = item.Get()) c->scene().Destroy(c->gameObject());
}

}  // namespace

// What both motions of one unit work on.
struct DonutsFactory::Unit {
  engine::Ref<Collectable> flour;   // the yellow oil going in, may be none
  engine::Ref<Collectable> donut;   // the finished donut, hidden, collider off
  engine::Ref<Collectable> decoy;   // the plain donut travelling with it, hidden
  float a = 0.0f;                   // seconds in the machine after the intake jump
  engine::Vec3 p0{0.0f}, p1{0.0f};  // world points where the unit enters and leaves
};

// Position 7 lies in layer 7 / 3 = 2 and row place 7 % 3 = 1, which gives (0, 0.4, -0.64).
engine::Vec3 DonutsFactory::DistributionLocalPosition(int k) {
  return {0.0f, static_cast<float>(k / 3) * 0.2f, static_cast<float>(k % 3) * -0.64f};
}

const std::vector<ItemType>& DonutsFactory::SourceItemTypes() const {
  // The list is rebuilt only when donutIndex changes, so calls in between return the same vector.
  // An index out of range or a donut without a map entry leaves it empty. The order of the list
  // matters: position i here is slot i in sourceStorages and in the saved stock.sources.
  if (_sourcesOf != donutIndex) {
    _sourcesOf = donutIndex;
    _sourceItemTypes.clear();
    const auto& donuts = ItemTypeExtension::DonutItemTypes();
    if (donutIndex >= 0 && donutIndex < static_cast<int>(donuts.size())) {
      const auto& map = ItemTypeExtension::DonutIngredientsMap();
      if (auto it = map.find(donuts[static_cast<size_t>(donutIndex)]); it != map.end())
        for (ItemType kind : it->second)
          if (_sourceItemTypes.size() < MasterData::MaxSourceTypesCountOfDonutsFactory)
            _sourceItemTypes.push_back(kind);
    }
  }
  return _sourceItemTypes;
}

Store::DonutsFactoryState* DonutsFactory::Record() const {
  auto& factories = Store::PermanentStore::Instance().donutsFactories;
  if (factoryIndex < 0 || factoryIndex >= static_cast<int>(factories.size())) return nullptr;
  return &factories[static_cast<size_t>(factoryIndex)];
}

Store::BaseFactoryState* DonutsFactory::State() const {
  // Stays null until Start has run, even if the record exists; code that must work regardless of
  // that, such as Activate and ReleaseDistribution, uses Record instead.
  return _started ? Record() : nullptr;
}

const Store::Stock& DonutsFactory::MaxStock() const {
  static const Store::Stock none{{0, 0}, 0, 0};
  const auto* row = TableLookup::ClampedRow(MasterData::DonutsFactoryMaxStocksOfGrade(), Grade());
  return row ? *row : none;
}

float DonutsFactory::ProcessingCoolTime() const {
  const auto* rate =
      TableLookup::ClampedRow(MasterData::DonutsFactoryProcessCountPerMinOfGrade(), Grade());
  // Converts units per minute into seconds per unit: a rate of 30 gives 2 seconds. A missing row
  // or a rate of zero gives 0 instead of a division by zero.
  return rate && *rate > 0.0f ? 60.0f / *rate : 0.0f;
}

const std::vector<ContributionList>& DonutsFactory::RequiredContributions() const {
  return MasterData::DonutsFactoryRequiredContributionsToGrade();
}

GradeUpTargetList DonutsFactory::GradeUpTargets() const {
  GradeUpTargetList targets;
  // One target per row of the contribution table, numbered from 0: three rows give SelfGrade
  // targets 0, 1 and 2.
  for (size_t g = 0; g < RequiredContributions().size(); ++g)
    targets.emplace_back(GradeUpTarget::SelfGrade, static_cast<int>(g));
  return targets;
}

void DonutsFactory::Start() {
  _idleGame = IdleGameRegistry::Instance();
  _started = true;
  auto* state = Record();
  if (!state || !_idleGame) {
    // No record to run on: the factory stays switched off.
    if (containerToHideModelsWhenInactive) containerToHideModelsWhenInactive->SetActive(false);
    if (inactiveShadowContainer) inactiveShadowContainer->SetActive(true);
    return;
  }
  // Saved counts become objects again, slot by slot. They go through AddToSources with the motion
  // skipped, so restored items take the same route into a storage as new ones.
  const auto& kinds = SourceItemTypes();
  for (size_t i = 0; i < kinds.size() && i < state->stock.sources.size(); ++i) {
    auto* storage = i < sourceStorages.size() ? sourceStorages[i].Get() : nullptr;
    for (int n = 0; n < state->stock.sources[i]; ++n) {
      Collectable& source = _idleGame->InstantiateCollectable(
          kinds[i], storage ? &storage->transform() : nullptr, false);
      AddToSources(&source, nullptr, true, false);
    }
  }
  // Units that were in the machine when progress was saved are finished now.
  state->stock.distributions += state->stock.processing;
  // Cleared once added to the output, otherwise the same units would be counted again on the next
  // start. With 4 distributions and 2 processing, the loop below places 6 donuts at positions 0 to
  // 5.
  state->stock.processing = 0;
  for (int k = 0; k < state->stock.distributions; ++k)
    PutDonutAt(k, CreateFinishedDonut(), false);
  if (state->isActive) {
    Activate();
  } else {
    state->isActive = false;
    if (containerToHideModelsWhenInactive) containerToHideModelsWhenInactive->SetActive(false);
    if (inactiveShadowContainer) inactiveShadowContainer->SetActive(true);
  }
}

void DonutsFactory::Activate() {
  auto* state = Record();
  if (!state) return;
  state->isActive = true;
  int highest = 1;
  // The scan includes this factory's own record, so its maxGrade cannot drop here. Saved values 0,
  // 3 and 2 give 3; if all are 0, the starting value 1 stands.
  for (const auto& factory : Store::PermanentStore::Instance().donutsFactories)
    highest = std::max(highest, factory.maxGrade);
  state->maxGrade = highest;
  if (containerToHideModelsWhenInactive) containerToHideModelsWhenInactive->SetActive(true);
  if (inactiveShadowContainer) inactiveShadowContainer->SetActive(false);
  UpdateModel();
}

void DonutsFactory::Update() {
  if (factoryController && factoryController->CanMoveSourceToDistribution(false))
    factoryController->MoveSourceToDistribution(false);
  // Runs every frame with the current state; SetIsWorking itself ignores repeats, so no effect is
  // restarted by this.
  if (auto* model = _activeModel.Get())
    if (const auto* state = State()) model->SetIsWorking(state->stock.processing > 0);
}

void DonutsFactory::UpdateModel() {
  const int grade = Grade();
  if (modelsContainerForGrade1) modelsContainerForGrade1->SetActive(grade == 0);
  if (modelsContainer) modelsContainer->SetActive(grade > 0);
  for (const auto& model : modelsByGrade)
    if (model) model->gameObject().SetActive(false);
  // Cleared first so that an empty modelsByGrade leaves no active model; MoveSourcesToDistribution
  // then falls back to the legacy motion.
  _activeModel = nullptr;
  if (!modelsByGrade.empty()) {
    const int last = static_cast<int>(modelsByGrade.size()) - 1;
    // Grades beyond the list reuse the last model: with three models, grade 5 shows index 2.
    _activeModel = modelsByGrade[static_cast<size_t>(std::clamp(grade, 0, last))];
  }
  if (auto* model = _activeModel.Get()) {
    model->gameObject().SetActive(true);
    model->SetDonutIndex(donutIndex);
  }
  if (factoryController) factoryController->UpdateUI();
}

void DonutsFactory::OnGradeUp(int newGrade) {
  // Comes before the check on _idleGame, so the model changes even when no effect can be played.
  UpdateModel();
  if (!_idleGame) return;
  const engine::Vec3 position = transform().position();
  if (newGrade == 1)
    _idleGame->PlayActivatedEffectAt(position, nullptr);
  else
    _idleGame->PlayGradeUpEffectAt(position, nullptr);
}

Collectable& DonutsFactory::CreateFinishedDonut() {
  Collectable& donut = _idleGame->InstantiateDonut(donutIndex, distributionsContainer.Get(), true);
  // This mark is what ReleaseDistribution tests; a donut without it would be ignored there and
  // stay in the grid and in the saved count.
  donut.SetBelongsToFactory(engine::Ref<BaseFactory>(this));
  return donut;
}

void DonutsFactory::AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                                 bool skipSound) {
  const auto& kinds = SourceItemTypes();
  if (!source) {
    // Workers hand yellow oil in without an object of their own.
    if (kinds.empty() || !_idleGame) throw engine::ArgumentOutOfRangeException("source");
    auto* storage = sourceStorages.empty() ? nullptr : sourceStorages[0].Get();
    source = &_idleGame->InstantiateCollectable(kinds[0], storage ? &storage->transform() : nullptr,
                                                false);
  }
  // The place of the kind in the ingredient list selects the storage. A kind this donut does not
  // use is rejected with an exception rather than put in some other slot.
  const auto it = std::find(kinds.begin(), kinds.end(), source->GetItemType());
  if (it == kinds.end()) throw engine::ArgumentOutOfRangeException("source");
  const auto slot = static_cast<size_t>(it - kinds.begin());
  auto* storage = slot < sourceStorages.size() ? sourceStorages[slot].Get() : nullptr;
  if (!storage)
    throw engine::InvalidOperationException("The donut factory has no storage for " +
                                            std::to_string(slot) + ".");
  storage->Add(*source, std::move(onComplete), skipMotion, skipSound);
}

// Takes at most one item from each slot and prepares everything the two motions share. An empty
// slot is skipped, so a unit can run without visible oil or topping. Needs _idleGame, since it
// creates two donuts through it.
DonutsFactory::Unit DonutsFactory::PrepareUnit(bool skipMotion) {
  Unit unit;
  const auto& kinds = SourceItemTypes();
  engine::Transform* machine = processingContainer.Get();
  for (size_t slot = 0; slot < kinds.size() && slot < sourceStorages.size(); ++slot) {
    auto* storage = sourceStorages[slot].Get();
    Collectable* taken = storage ? storage->Take() : nullptr;
    if (!taken) continue;
    // Places the item in the machine's space, which the local jump target of the topping below
    // refers to.
    if (machine) taken->transform().SetParent(machine, true);
    if (kinds[slot] == ItemType::Flour) {
      unit.flour = taken;
      continue;
    }
    // A topping hops into the sauce and shrinks away.
    auto& t = taken->transform();
    // Ends any motion still running on the topping, which would otherwise compete with the jump
    // for its position.
    tw::TweenManager::Of(scene()).Kill(t);
    engine::Ref<Collectable> topping(taken);
    auto sequence = tw::MakeSequence(scene());
    // The shrink starts at 0.3 and lasts 0.1 seconds, so it ends together with the 0.4 second
    // jump, after which the topping is destroyed.
    sequence
        .Append(tw::DOLocalJump(t, engine::Vec3(-2.35f, 1.2f, 0.0f), 0.8f, 1, 0.4f)
                    .SetEase(tw::Ease::Linear))
        .Insert(0.3f, tw::DOScale(t, 0.4f, 0.1f).SetEase(tw::Ease::Linear))
        .SetLink(taken->gameObject())
        .OnComplete([topping] { Destroy(topping); });
    // A step far longer than the 0.4 second sequence finishes it at once, including the callback
    // that destroys the topping.
    if (skipMotion) sequence.ManualUpdate(1000.0f);
  }
  Collectable& donut = CreateFinishedDonut();
  // Hidden until the swap point in MainSequence, and without a collider until the motion's end
  // action enables it after landing.
  donut.gameObject().SetActive(false);
  donut.DisableCollider();
  // The decoy is donut type 0 and gets no factory mark, so it never counts as output; the end
  // action of either motion destroys it.
  Collectable& decoy = _idleGame->InstantiateDonut(0, distributionsContainer.Get(), false);
  decoy.gameObject().SetActive(false);
  decoy.transform().SetLocalScale(engine::Vec3(PlainDonutScale));
  unit.donut = donut;
  unit.decoy = decoy;

  // A unit stays inside for as many cool times as the machine can hold units, which spaces them
  // one cool time apart. With 2 seconds and a capacity of 3 the whole trip takes 6 seconds, and
  // 5.85 remain after the 0.15 second intake jump.
  unit.a = ProcessingCoolTime() * static_cast<float>(MaxStock().processing) - IntakeJumpSeconds;
  // Happens when the whole trip is shorter than the jump, for instance with a cool time of 0.
  // Clamping keeps the durations derived from it from going negative.
  if (unit.a < 0.0f) {
    ProductionLog.Warning(NegativeProcessingTimeWarning);
    unit.a = 0.0f;
  }
  // Without a machine transform both points are the factory's own position, so the unit waits out
  // its time on the spot.
  unit.p0 = machine ? machine->position() : transform().position();
  unit.p1 = machine ? machine->TransformPoint(MachineExit) : unit.p0;
  return unit;
}

void DonutsFactory::MoveSourcesToDistribution(Action onComplete, bool skipMotion) {
  const bool chimney = _activeModel && _activeModel->IsChimneyVersion();
  if (chimney && skipMotion)
    ProductionLog.Warning(fmt::format(fmt::runtime(NotImplementedWarning),
                                      "MoveSourcesToDistributionChimneyModel", "skipMotion",
                                      skipMotion ? "True" : "False"));
  // The chimney motion cannot be skipped, so its topping must not be skipped either; the flag
  // passes through only for the legacy model.
  Unit unit = PrepareUnit(skipMotion && !chimney);
  if (chimney)
    PlayChimneyMotion(unit, std::move(onComplete), skipMotion);
  else
    PlayLegacyMotion(unit, std::move(onComplete), skipMotion);
}

namespace {

// The main sequence of a unit: the yellow oil jumps in and rides share of the path; there the
// donut and its plain twin take its place and ride the rest. Returns the sequence, still open
// for its end action.
tw::Sequence MainSequence(engine::Scene& scene, const engine::Ref<Collectable>& flour,
                          const engine::Ref<Collectable>& donut,
                          const engine::Ref<Collectable>& decoy, float a, float share,
                          const engine::Vec3& p0, const engine::Vec3& p1) {
  // With a = 5.85 and share 0.45, the oil rides 2.6325 seconds to this point and the donut 3.2175
  // seconds from it. Together with the jump that is the full 6 seconds.
  const engine::Vec3 swap = p0 + share * (p1 - p0);
  auto sequence = tw::MakeSequence(scene);
  if (auto* f = flour.Get()) {
    auto& t = f->transform();
    tw::TweenManager::Of(scene).Kill(t);
    sequence.Append(
        tw::DOJump(t, p0, 0.3f, 1, DonutsFactory::IntakeJumpSeconds).SetEase(tw::Ease::Linear));
    sequence.Append(tw::DOMove(t, swap, a * share).SetEase(tw::Ease::Linear));
  } else {
    // Waits as long as the jump and ride would take, so a unit without an oil object keeps the
    // same timing.
    sequence.AppendInterval(DonutsFactory::IntakeJumpSeconds + a * share);
  }
  // The donuts take over from where the oil really is, so its position must be read before it is
  // destroyed. The references are checked again because items may disappear while the sequence
  // runs.
  sequence.AppendCallback([flour, donut, decoy, swap] {
    const engine::Vec3 at = flour ? flour->transform().position() : swap;
    for (const auto* item : {&donut, &decoy})
      if (auto* c = item->Get()) {
        c->transform().SetPosition(at);
        c->gameObject().SetActive(true);
      }
    Destroy(flour);
  });
  const float rest = a * (1.0f - share);
  if (auto* d = donut.Get())
    sequence.Append(tw::DOMove(d->transform(), p1, rest).SetEase(tw::Ease::Linear));
  else
    sequence.AppendInterval(rest);
  // Joined rather than appended, so the decoy rides alongside the donut; appended, it would set
  // off only after the donut arrived.
  if (auto* d = decoy.Get())
    sequence.Join(
        tw::DOMove(d->transform(), p1, rest).SetEase(tw::Ease::Linear).SetLink(d->gameObject()));
  return sequence;
}

}  // namespace

void DonutsFactory::PlayLegacyMotion(Unit& unit, Action onComplete, bool skipMotion) {
  std::vector<tw::Sequence> made;
  DonutsFactoryModel* model = _activeModel.Get();
  engine::GameObject* flavorWorker = model ? model->ActiveFlavorWorker() : nullptr;
  if (flavorWorker && flavorWorker->activeSelf()) {
    // The plain twin is what shows first; the glazed donut takes over once the flavour worker
    // has glazed it.
    if (auto* d = unit.donut.Get()) d->transform().SetLocalScale(engine::Vec3(0.1f));
    engine::Ref<engine::Animator> flavor(model->ActiveFlavorAnimator());
    // Stops the animator from advancing by itself; the pose comes only from the normalized time
    // that drive passes to Play.
    if (auto* animator = flavor.Get()) animator->SetSpeed(0.0f);
    // Start of the glazing, counted from the start of the motion. With a = 5.85 it is 4.021
    // seconds, and the reveal follows at 4.726, within the 0.94 second forward stroke. Below about
    // 1.06 seconds of travel d is negative, and the max calls start the glazing at once.
    const float d = unit.a * 0.84f - 0.893f;
    auto drive = [flavor](float t) {
      if (auto* animator = flavor.Get()) animator->Play(DonutsFactoryModel::FlavoringState, -1, t);
    };
    auto glazing = tw::MakeSequence(scene());
    glazing.AppendInterval(std::max(0.0f, d))
        .Append(tw::Virtual::Float(scene(), 0.0f, 1.0f, 0.94f, drive).SetEase(tw::Ease::Linear))
        .Append(tw::Virtual::Float(scene(), 1.0f, 0.0f, 0.2f, drive).SetEase(tw::Ease::Linear))
        .SetLink(gameObject());
    auto reveal = tw::MakeSequence(scene());
    // Swaps the scales of the pair at one moment: the donut grows from 0.1 to full size while the
    // decoy shrinks to 0.1, so only one of them is seen at a time.
    reveal.AppendInterval(std::max(0.0f, d + 0.705f))
        .AppendCallback([donut = unit.donut, decoy = unit.decoy] {
          if (auto* c = donut.Get()) c->transform().SetLocalScale(engine::Vec3(1.0f));
          if (auto* c = decoy.Get()) c->transform().SetLocalScale(engine::Vec3(0.1f));
        })
        .SetLink(gameObject());
    made.push_back(glazing);
    made.push_back(reveal);
  }

  auto main = MainSequence(scene(), unit.flour, unit.donut, unit.decoy, unit.a, LegacyShareAsSource,
                           unit.p0, unit.p1);
  // A reference instead of this, so the end action can tell whether the factory still exists.
  engine::Ref<DonutsFactory> self(this);
  main.SetLink(gameObject())
      .OnComplete([self, donut = unit.donut, decoy = unit.decoy, onComplete, skipMotion] {
        Destroy(decoy);
        DonutsFactory* factory = self.Get();
        Collectable* d = donut.Get();
        if (!factory || !d) return;
        // The position is chosen on arrival, not at departure, because the player may have emptied
        // positions and other units may have landed in the meantime.
        const int k = factory->LowestFreeDistributionIndex();
        if (k >= 0)
          factory->PutDonutAt(k, *d, !skipMotion);
        else
          ProductionLog.Error(NoDistributableIndexError);
        d->EnableCollider();
        factory->ForgetFinishedSequences();
        if (onComplete) onComplete();
      });
  // Added last so that, when the motion is skipped, glazing and reveal have run before the end
  // action lands the donut.
  made.push_back(main);
  for (const auto& sequence : made)
    _movingSequences.push_back(sequence);
  if (skipMotion) {
    // Covers the full trip plus a margin of 100 seconds, so one step completes each sequence. The
    // loop runs over the local list because the end action removes entries from _movingSequences.
    const float all = ProcessingCoolTime() * static_cast<float>(MaxStock().processing) + 100.0f;
    for (auto& sequence : made)
      sequence.ManualUpdate(all);
  }
}

void DonutsFactory::PlayChimneyMotion(Unit& unit, Action onComplete, bool /*skipMotion*/) {
  if (auto* d = unit.donut.Get()) d->transform().SetLocalScale(engine::Vec3(0.1f));
  auto& scheduler = scene().scheduler();
  // Full size is reached at 71 percent of the travel time, after the swap at 48 percent has made
  // the pair visible. With a = 5.85 that is about 4.15 seconds.
  scheduler.Invoke(*this, unit.a * 0.71f, [donut = unit.donut, decoy = unit.decoy] {
    if (auto* c = donut.Get()) c->transform().SetLocalScale(engine::Vec3(1.0f));
    if (auto* c = decoy.Get()) c->transform().SetLocalScale(engine::Vec3(0.1f));
  });
  // The divisor is the whole trip, so the value is normally 1.7 divided by the cool time. A cool
  // time of 0.5 seconds gives 3.4, letting the part keep up with quick units; 2 seconds gives
  // 0.85, which is raised to 1.
  const float speed = std::max(
      1.7f / (unit.a + IntakeJumpSeconds) * static_cast<float>(MaxStock().processing), 1.0f);
  engine::Ref<DonutsFactory> self(this);
  // Timed backward from the arrival: 1.683 / speed seconds after this call it is 0.1 seconds past
  // the end of the trip, just when the drop in PutDonutAt ends. A 6 second trip at speed 1 starts
  // the snap at 4.417 seconds.
  scheduler.Invoke(*this, unit.a + IntakeJumpSeconds + 0.1f - 1.683f / speed, [self, speed] {
    if (auto* factory = self.Get())
      if (auto* model = factory->_activeModel.Get()) model->StartSnapping(speed);
  });
  // This sequence is not added to _movingSequences, so it runs on scene time alone.
  auto main = MainSequence(scene(), unit.flour, unit.donut, unit.decoy, unit.a,
                           ChimneyShareAsSource, unit.p0, unit.p1);
  main.SetLink(gameObject()).OnComplete([self, donut = unit.donut, decoy = unit.decoy, onComplete] {
    Destroy(decoy);
    DonutsFactory* factory = self.Get();
    Collectable* d = donut.Get();
    if (!factory || !d) return;
    const int k = factory->LowestFreeDistributionIndex();
    if (k >= 0)
      factory->PutDonutAt(k, *d, true);
    else
      ProductionLog.Error(NoDistributableIndexError);
    d->EnableCollider();
    if (onComplete) onComplete();
  });
}

// Registers the donut at k and moves it there. Both motions pass a position below capacity from
// LowestFreeDistributionIndex; Start may pass higher ones when the restored count exceeds
// capacity, and these are still placed, with a warning.
void DonutsFactory::PutDonutAt(int k, Collectable& donut, bool animate) {
  if (DistributionAt(k)) return;
  // Logged once per spell of overflow, not once per donut.
  const bool over = k >= MaxStock().distributions;
  if (over && !_overCapacityWarned) ProductionLog.Warning(OverCapacityWarning);
  _overCapacityWarned = over;
  // Recorded before the motion starts, so a unit arriving during the animation already sees the
  // position as taken.
  _distributions[k] = donut;
  const engine::Vec3 target = DistributionLocalPosition(k);
  auto& t = donut.transform();
  if (!animate) {
    t.SetLocalPosition(target);
    return;
  }
  // The donut may still have a running tween from its trip; killing it leaves the landing as the
  // only motion.
  tw::TweenManager::Of(scene()).Kill(t);
  if (_activeModel && _activeModel->IsChimneyVersion()) {
    // Snapped off the chimney's belt: a drop, then a spinning hop onto the grid.
    tw::MakeSequence(scene())
        .Append(tw::DOLocalMove(t, t.localPosition() + engine::Vec3(-0.2f, -0.42f, 0.0f), 0.1f)
                    .SetEase(tw::Ease::Linear))
        .Append(tw::DOLocalRotate(t, t.localEulerAngles() + engine::Vec3(0.0f, 0.0f, 360.0f), 0.25f,
                                  tw::RotateMode::FastBeyond360)
                    .SetEase(tw::Ease::Linear))
        .Join(tw::DOLocalJump(t, target, 0.5f, 1, 0.25f).SetEase(tw::Ease::Linear))
        .SetLink(donut.gameObject());
    return;
  }
  // Grid targets are local to the output container, the parent that CreateFinishedDonut gives each
  // donut.
  tw::DOLocalMove(t, target, 0.2f).SetEase(tw::Ease::Linear);
}

int DonutsFactory::LowestFreeDistributionIndex() const {
  for (int k = 0; k < MaxStock().distributions; ++k)
    if (!DistributionAt(k)) return k;
  return -1;
}

Collectable* DonutsFactory::DistributionAt(int k) const {
  const auto it = _distributions.find(k);
  // An entry whose donut has been destroyed reads as null, so the position counts as free without
  // being erased first.
  return it == _distributions.end() ? nullptr : it->second.Get();
}

int DonutsFactory::DistributionCount() const {
  return static_cast<int>(std::count_if(_distributions.begin(), _distributions.end(),
                                        [](const auto& entry) { return entry.second.Get(); }));
}

Collectable* DonutsFactory::FindLastDistributionIfExists() const {
  // Walks down from the highest index and passes over entries whose donut no longer exists.
  for (auto it = _distributions.rbegin(); it != _distributions.rend(); ++it)
    if (auto* donut = it->second.Get()) return donut;
  return nullptr;
}

void DonutsFactory::ReleaseDistribution(Collectable& distribution) {
  // Also makes a second release of the same donut harmless: the mark is cleared below, so the
  // saved count goes down only once.
  if (distribution.BelongsToFactory() != this) return;
  distribution.SetBelongsToFactory(nullptr);
  std::erase_if(_distributions,
                [&distribution](const auto& entry) { return entry.second.Get() == &distribution; });
  if (auto* state = Record()) state->stock.distributions -= 1;
}

void DonutsFactory::ForgetFinishedSequences() {
  std::erase_if(_movingSequences,
                [](const tw::Sequence& s) { return !s.IsActive() || s.IsComplete(); });
}

void DonutsFactory::ForceAdvanceTime(float deltaTime) {
  // Works on a copy, because finishing a sequence calls ForgetFinishedSequences, which erases from
  // _movingSequences and would invalidate the iteration.
  auto running = _movingSequences;
  for (auto& sequence : running)
    sequence.ManualUpdate(deltaTime);
}
