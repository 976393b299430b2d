/*
 * Runs one worker's haul between the mill and the donut factories as a small state machine stepped
 * by Update. The state is the pair _destinationIsMill and _destinationFactoryIndex, with neither
 * set meaning the idle spot, plus the count in hand and two countdown timers.
 * ChoosePreferredDestination picks a place without changing anything, DetermineDestination stores
 * it and steers the agent, and on arrival TryPickUpAtMill or TryPutFlourInto moves one unit at a
 * time. Each successful transfer restarts the choice timer, so a worker keeps loading or unloading
 * before it thinks of leaving.
 */
#include "workers/Worker.h"

#include <algorithm>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "player/HumanAnimation.h"
#include "production/DonutsFactory.h"
#include "production/FactoryController.h"
#include "production/OilChanger.h"
#include "workers/WorkerController.h"

namespace tw = engine::tween;

namespace {

// Compared with a squared speed, so the limit is 0.01 units per second.
constexpr float MovingSqrSpeed = 0.0001f;  // slower than this counts as standing

float SquaredDistance(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  return glm::dot(d, d);
}

// The slot is the place of Flour in the factory's source kinds, which also indexes stock.sources;
// -1 when the factory takes no flour.
int FlourSlotOf(const DonutsFactory& factory) {
  const auto& kinds = factory.SourceItemTypes();
  const auto it = std::find(kinds.begin(), kinds.end(), ItemType::Flour);
  return it == kinds.end() ? -1 : static_cast<int>(it - kinds.begin());
}

// A missing state, no flour slot and a stock list too short for the slot all read as 0, so callers
// need no checks of their own.
int StoredFlour(const DonutsFactory& factory) {
  const auto* state = factory.State();
  const int slot = FlourSlotOf(factory);
  if (!state || slot < 0 || slot >= static_cast<int>(state->stock.sources.size())) return 0;
  return state->stock.sources[static_cast<size_t>(slot)];
}

// Choosing a destination uses this looser test, so a factory that is merely cooling down stays a
// candidate. TryPutFlourInto passes false instead and has to wait.
bool CanTakeFlourIgnoringCoolTime(const DonutsFactory& factory) {
  const auto* controller = factory.factoryController.Get();
  return controller && controller->CanAddSource(ItemType::Flour, 1, true);
}

}  // namespace

void Worker::Start() {
  _idleGame = IdleGameRegistry::Instance();
  if (auto* idle = _idleGame.Get()) {
    if (auto* mill = idle->GetOilChanger()) _millDestination = mill->WorkerPickUpFlourPoint();
    for (const auto& factory : idle->DonutsFactories())
      _donutsFactoryDestinations.emplace_back(factory ? factory->WorkerPutFlourPoint() : nullptr);
  }
  if (auto* agent = workerAgent.Get()) {
    const float speed = MasterData::Constants().workerSpeed;
    agent->SetSpeed(speed);
    // At 1.5 times the speed per second, full speed is reached in about two thirds of a second.
    agent->SetAcceleration(1.5f * speed);
    // The agent must not turn the body, because TurnTowards does so from Update and the two would
    // compete.
    agent->SetAngularSpeed(0.0f);
  }
  // Nothing is in hand at the start, so the saved stock is emptied to agree with _carryingCount
  // being 0.
  auto& records = Store::PermanentStore::Instance().workers;
  if (_workerIndex >= 0 && _workerIndex < static_cast<int>(records.size()))
    records[static_cast<size_t>(_workerIndex)].stock = Store::Stock{};

  engine::Ref<HumanAnimation> next;
  switch (IdleGameRegistry::GetCurrentHumanVariant()) {
    case HumanVariant::Default:
      next = modelDefault;
      break;
    case HumanVariant::Variant1JobCharacters:
      next = modelVariant1;
      break;
    case HumanVariant::Variant2PolyFarm:
      next = modelVariant2;
      break;
    case HumanVariant::Variant3CartoonPeople:
      next = modelVariant3;
      break;
  }
  if (_activeModel && _activeModel != next) _activeModel->gameObject().SetActive(false);
  // Compares objects, not slots, so a model assigned to several variants stays on if it is the
  // chosen one. With no model for the variant, all of them end up hidden.
  for (const auto* model : {&modelDefault, &modelVariant1, &modelVariant2, &modelVariant3})
    if (auto* m = model->Get(); m && m != next.Get()) m->gameObject().SetActive(false);
  _activeModel = next;
  if (auto* model = _activeModel.Get()) model->gameObject().SetActive(true);
}

// Without a pick-up point the worker's own position is returned, which DetermineDestination does
// not take for the mill because it also checks _millDestination.
engine::Vec3 Worker::MillPosition() const {
  return _millDestination ? _millDestination->position() : transform().position();
}

engine::Vec3 Worker::IdlePosition() const {
  return _controller ? _controller->GetIdlingPosition(_workerIndex) : transform().position();
}

// Matches on FactoryIndex() rather than on the place in the list, and gives null when no factory
// has that index.
DonutsFactory* Worker::FactoryWithIndex(int factoryIndex) const {
  if (!_idleGame) return nullptr;
  for (const auto& factory : _idleGame->DonutsFactories())
    if (factory && factory->FactoryIndex() == factoryIndex) return factory.Get();
  return nullptr;
}

// Everything already on its way to the goal is subtracted from the donuts still required. With 10
// required, 3 flour stored, 1 processing, 2 laid out and 4 in the player's backpack, 10 - 3 - 1 -
// 2 - 4 = 0 and no more is needed. Flour in workers' hands is not counted, so several workers may
// answer the same need.
bool Worker::FactoryNeedsMoreFlour(const DonutsFactory& factory) const {
  if (!_idleGame) return false;
  const auto* state = factory.State();
  if (!state) return false;
  const auto& store = Store::PermanentStore::Instance();
  const int donut = factory.DonutIndex();
  const auto& carried = store.player.stock.donuts;
  const int inBackpack = donut >= 0 && donut < static_cast<int>(carried.size())
                             ? carried[static_cast<size_t>(donut)]
                             : 0;
  const int remaining = _idleGame->GetRemainingRequiredCountOfDonut(donut) - StoredFlour(factory) -
                        state->stock.processing - state->stock.distributions - inBackpack;
  return remaining > 0;
}

std::pair<engine::Vec3, int> Worker::ChoosePreferredDestination() const {
  const std::pair<engine::Vec3, int> idle{IdlePosition(), -1};
  const std::pair<engine::Vec3, int> mill{MillPosition(), -1};
  if (!_idleGame) return idle;
  const auto* changer = _idleGame->GetOilChanger();
  const auto& factories = _idleGame->DonutsFactories();
  const bool anyFactoryUnlocked = std::any_of(factories.begin(), factories.end(),
                                              [](const auto& f) { return f && f->IsUnlocked(); });
  if (!changer || !changer->IsUnlocked() || !anyFactoryUnlocked) return idle;

  // Looks at active factories whether or not they have room now, so it can be true while inNeed
  // below is empty.
  const bool needed = std::any_of(factories.begin(), factories.end(), [this](const auto& f) {
    return f && f->State() && f->State()->isActive && FactoryNeedsMoreFlour(*f);
  });
  if (_carryingCount <= 0) return needed ? mill : idle;

  // Factories in the controller's order, nearest first (equal distances keep that order).
  const engine::Vec3 here = transform().position();
  // Squared distances sort in the same order as real ones and save the square roots.
  auto nearestFirst = [&here](std::vector<const DonutsFactory*> list) {
    std::stable_sort(list.begin(), list.end(), [&here](const auto* a, const auto* b) {
      return SquaredDistance(a->transform().position(), here) <
             SquaredDistance(b->transform().position(), here);
    });
    return list;
  };
  // Each list is a subset of the next: factories standing still for want of flour, those that need
  // more, and those that merely have room.
  std::vector<const DonutsFactory*> idleAndInNeed;
  std::vector<const DonutsFactory*> inNeed;
  std::vector<const DonutsFactory*> open;
  for (const auto& ref : factories) {
    const DonutsFactory* f = ref.Get();
    if (!f || !CanTakeFlourIgnoringCoolTime(*f)) continue;
    open.push_back(f);
    if (!FactoryNeedsMoreFlour(*f)) continue;
    inNeed.push_back(f);
    // State() can be dereferenced here because FactoryNeedsMoreFlour returns false for a factory
    // without one.
    if (StoredFlour(*f) == 0 && f->State()->stock.processing == 0) idleAndInNeed.push_back(f);
  }
  auto destinationOf = [](const DonutsFactory& f) {
    const auto* point = f.WorkerPutFlourPoint();
    return std::pair{point ? point->position() : f.transform().position(), f.FactoryIndex()};
  };
  for (const auto* candidates : {&idleAndInNeed, &inNeed})
    if (!candidates->empty()) return destinationOf(*nearestFirst(*candidates).front());
  // Reached with flour in hand when no needy factory has room. A partly loaded worker then fills
  // up; a full one goes on to any factory with room.
  if (needed && _carryingCount < MasterData::Constants().workerMaxStocks) return mill;
  if (!open.empty()) return destinationOf(*nearestFirst(open).front());
  return idle;
}

void Worker::DetermineDestination() {
  const auto [position, factoryIndex] = ChoosePreferredDestination();
  const bool isMill = _millDestination && SquaredDistance(position, MillPosition()) < 1e-10f;
  if (_destinationIsMill && isMill) return;
  if (_destinationFactoryIndex >= 0 && _destinationFactoryIndex == factoryIndex) return;
  _destinationIsMill = isMill;
  _destinationFactoryIndex = factoryIndex;
  engine::Vec3 target = position;
  // Spreads the workers along z so they don't crowd one point: index 0 gets no offset, 1 gets
  // -0.8, 2 gets +0.8, 3 gets -1.6. The integer division pairs each odd index with the next even
  // one.
  if (isMill)
    target.z += WorkerController::SideOf(_workerIndex) *
                static_cast<float>((_workerIndex + 1) / 2) * MillQueueSpacing;
  if (auto* agent = workerAgent.Get()) agent->SetDestination(target);
}

void Worker::DetermineDestinationWhenAllowed() {
  if (_timeToWaitDeterminingDestination > 0.0f) return;
  DetermineDestination();
  _timeToWaitDeterminingDestination = DETERMINING_DESTINATION_INTERVAL;
}

void Worker::TurnTowards(const engine::Vec3& direction, float deltaTime) {
  const float t = Helper::Gradually(deltaTime, 0.1f, 0.01f, 0.0f, 1.0f);
  transform().SetForward(engine::math::Slerp(transform().forward(), direction, t));
}

void Worker::Update() {
  const float dt = scene().time().deltaTime();
  _timeToWaitDeterminingDestination -= dt;
  _timeToWaitPickingUpFlour -= dt;

  engine::NavAgent* agent = workerAgent.Get();
  // Without an agent, speed and remaining distance are both 0, so the worker counts as arrived
  // wherever it stands.
  const engine::Vec3 velocity = agent ? agent->velocity() : engine::Vec3(0.0f);
  const float sqrSpeed = glm::dot(velocity, velocity);
  // Turning only above the limit keeps a near-zero velocity from being used as a direction.
  if (sqrSpeed > MovingSqrSpeed) TurnTowards(velocity, dt);

  const bool pathPending = agent && agent->pathPending();
  const float remaining = agent ? agent->remainingDistance() : 0.0f;
  if (!pathPending && remaining < ArrivalDistance) {
    if (_destinationFactoryIndex >= 0) {
      // One unit is tried per frame. While the factory refuses, the worker stays until the choice
      // timer runs out, then chooses again.
      DonutsFactory* factory = FactoryWithIndex(_destinationFactoryIndex);
      if (factory && TryPutFlourInto(*factory))
        _timeToWaitDeterminingDestination = DETERMINING_DESTINATION_INTERVAL;
      else
        DetermineDestinationWhenAllowed();
    } else if (!_destinationIsMill) {
      if (sqrSpeed <= MovingSqrSpeed) TurnTowards(engine::math::Back, dt);
      DetermineDestinationWhenAllowed();
    } else if (_timeToWaitPickingUpFlour <= 0.0f) {
      if (TryPickUpAtMill()) {
        _timeToWaitDeterminingDestination = DETERMINING_DESTINATION_INTERVAL;
        _timeToWaitPickingUpFlour = PICKING_UP_INTERVAL;
      } else {
        // An empty pile or full hands brings the longer wait of 0.4 s, during which the last
        // branch below still lets the worker choose another place every 0.2 s.
        _timeToWaitPickingUpFlour = CHECKING_MILL_STOCK_INTERVAL;
        DetermineDestinationWhenAllowed();
      }
    } else {
      DetermineDestinationWhenAllowed();
    }
  }

  // Also checked on the way, so a worker turns off as soon as its factory is gone or has no room,
  // rather than walking there first.
  if (!pathPending && _timeToWaitDeterminingDestination <= 0.0f && _destinationFactoryIndex >= 0) {
    const DonutsFactory* factory = FactoryWithIndex(_destinationFactoryIndex);
    if (!factory || !CanTakeFlourIgnoringCoolTime(*factory)) {
      DetermineDestination();
      _timeToWaitDeterminingDestination = DETERMINING_DESTINATION_INTERVAL;
    }
  }

  if (auto* model = _activeModel.Get()) {
    model->SetSqrSpeed(sqrSpeed);
    model->SetIsHandCarrying(_carryingCount > 0);
    // The container follows the animated hands every frame and takes the carried units, its
    // children, along.
    if (auto* container = workerFlourContainer.Get()) {
      container->SetPosition(model->GetPositionBetweenHands());
      container->Translate(engine::Vec3(0.0f, 0.0f, HandsForwardOffset));
    }
  }
}

bool Worker::TryPickUpAtMill() {
  if (_carryingCount >= MasterData::Constants().workerMaxStocks) return false;
  OilChanger* mill = _idleGame ? _idleGame->GetOilChanger() : nullptr;
  Collectable* unit = mill ? mill->FindLastDistributionIfExists() : nullptr;
  if (!unit) return false;
  mill->ReleaseDistribution(*unit);
  unit->DisableCollider();
  auto& t = unit->transform();
  if (auto* container = workerFlourContainer.Get()) t.SetParent(container, true);
  // Any tween still running on the unit would pull against the three started below, so it must be
  // killed first.
  tw::TweenManager::Of(scene()).Kill(t);
  // Uses the count before it is raised: the first unit lies at height 0, the second at 0.2, the
  // third at 0.4.
  const engine::Vec3 target(0.0f, static_cast<float>(_carryingCount) * CarriedLayerHeight, 0.0f);
  tw::DOLocalMove(t, target, PickUpSeconds).SetEase(tw::Ease::Linear);
  tw::DOLocalRotateQuaternion(t, engine::math::Identity, PickUpSeconds).SetEase(tw::Ease::Linear);
  tw::DOScale(t, CarriedScale, PickUpSeconds).SetEase(tw::Ease::Linear);
  ++_carryingCount;
  return true;
}

bool Worker::TryPutFlourInto(DonutsFactory& factory) {
  if (_carryingCount <= 0) return false;
  const auto* state = factory.State();
  FactoryController* controller = factory.factoryController.Get();
  if (!state || !state->isActive || !controller ||
      !controller->CanAddSource(ItemType::Flour, 1, false))
    return false;
  // Lowered first so that the count becomes the index of the top unit: with 3 in hand it drops to
  // 2, the last of children 0 to 2. This relies on pick-ups adding children in order.
  --_carryingCount;
  engine::Transform* container = workerFlourContainer.Get();
  engine::Transform* top = container && _carryingCount < container->childCount()
                               ? container->GetChild(_carryingCount)
                               : nullptr;
  Collectable* unit = top ? top->gameObject().GetComponent<Collectable>() : nullptr;
  if (!unit) return true;  // nothing to show for it: the unit was lost on the way
  top->SetParent(nullptr, true);
  controller->AddSource(*unit, false, true);
  return true;
}
