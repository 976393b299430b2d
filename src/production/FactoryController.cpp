/*
 * Gates and books the movement of stock through one factory, while the factory itself does the
 * moving. An accepted source counts as in flight until its arrival callback adds it to its slot; a
 * processing start then takes one unit from the slots into processing, and the finish callback
 * turns that into one unit of output. The counters live in the factory's state, and the two cool
 * times run down in Update. A forced start makes no checks of its own, so its caller must first
 * ask CanMoveSourceToDistribution(true).
 */
#include "production/FactoryController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "game/IdleGameRegistry.h"
#include "production/BaseFactory.h"
#include "ui/ItemCountBalloon.h"

namespace {
int SlotOf(const std::vector<ItemType>& kinds, ItemType kind) {
  auto it = std::find(kinds.begin(), kinds.end(), kind);
  return it == kinds.end() ? -1 : static_cast<int>(it - kinds.begin());
}
// A missing entry reads as 0, so a list shorter than the factory's kinds means no stock, or no
// room, in that slot.
int At(const std::vector<int>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0;
}
}  // namespace

bool FactoryController::IdleGameIsRunning() {
  if (Game::Phase() != GamePhase::Idle) return false;
  auto* idle = IdleGameRegistry::Instance();
  return idle && !idle->StageIsCleared();
}

bool FactoryController::CanAddSource(ItemType itemType, int count, bool ignoreCoolTime) const {
  if (!factory) return false;
  const auto& kinds = factory->SourceItemTypes();
  const int slot = SlotOf(kinds, itemType);
  if (slot < 0 || !IdleGameIsRunning()) return false;
  const auto* state = factory->State();
  if (!state || !state->isActive) return false;
  if (!ignoreCoolTime && _receiveTimeout > 0.0f) return false;
  // With a maximum of 10, 7 in stock and 2 in flight, one more fits (10 >= 10) but two do not. The
  // in-flight count is one number for the whole factory, not one per slot.
  return At(factory->MaxStock().sources, slot) >=
         count + _receivingCount + At(state->stock.sources, slot);
}

void FactoryController::AddSource(Collectable& source, bool skipMotion, bool skipSound) {
  if (!CanAddSource(source.GetItemType(), 1, false)) return;
  const int slot = SlotOf(factory->SourceItemTypes(), source.GetItemType());
  _receiveTimeout = RECEIVE_COOL_TIME;
  // Raised before the factory is called, because an add without motion may run the callback inside
  // that call, and the callback lowers it again.
  ++_receivingCount;
  engine::Ref<FactoryController> self(this);
  factory->AddToSources(
      &source,
      [self, slot] {
        FactoryController* c = self.Get();
        if (!c || !c->factory) return;
        --c->_receivingCount;
        auto& sources = c->factory->State()->stock.sources;
        if (slot < static_cast<int>(sources.size())) sources[slot] += 1;
      },
      skipMotion, skipSound);
}

bool FactoryController::CanMoveSourceToDistribution(bool forceMove) const {
  if (!factory || !IdleGameIsRunning()) return false;
  const auto* state = factory->State();
  if (!state || !state->isActive || !factory->IsUnlocked()) return false;
  if (!forceMove && _processingTimeout > 0.0f) return false;
  const auto& stock = state->stock;
  const auto& kinds = factory->SourceItemTypes();
  // A start uses one unit of each kind, so a single empty slot blocks it.
  for (size_t i = 0; i < kinds.size(); ++i)
    if (At(stock.sources, static_cast<int>(i)) <= 0) return false;
  const auto& max = factory->MaxStock();
  if (!forceMove && stock.processing >= max.processing) return false;
  // Units in processing already reserve their output place: with room for 8, 5 finished and 2 in
  // processing, one more may start (7 < 8), and then none until output is removed. This holds for
  // forced starts too; force lifts just the cool time and the processing limit.
  return stock.processing + stock.distributions < max.distributions;
}

void FactoryController::MoveSourceToDistribution(bool force) {
  if (!force) {
    if (!CanMoveSourceToDistribution(false)) return;
    _processingTimeout = factory->ProcessingCoolTime();
  }
  auto& stock = factory->State()->stock;
  const size_t slots = std::min(factory->SourceItemTypes().size(), stock.sources.size());
  for (size_t i = 0; i < slots; ++i)
    stock.sources[i] -= 1;
  // Booked before the factory is called, so a callback that runs within the call finds the unit it
  // takes out of processing.
  stock.processing += 1;
  // The callback holds the factory and not this controller. It moves one unit from processing to
  // output, which leaves their sum, and so the reserved room, unchanged.
  engine::Ref<BaseFactory> f = factory;
  factory->MoveSourcesToDistribution(
      [f] {
        if (!f) return;
        auto& s = f->State()->stock;
        s.processing -= 1;
        s.distributions += 1;
      },
      force);
}

void FactoryController::OnPlayerEnterReceiveSourceArea() {
  for (auto& b : sourceCountBalloons)
    if (b) b->Expand();
}

void FactoryController::OnPlayerExitReceiveSourceArea() {
  for (auto& b : sourceCountBalloons)
    if (b) b->Shrink();
}

void FactoryController::Start() {
  const size_t slots = factory ? factory->SourceItemTypes().size() : 0;
  // Balloons beyond the factory's slots have nothing to count and are hidden; without a factory
  // that is the whole list.
  for (size_t i = slots; i < sourceCountBalloons.size(); ++i)
    if (auto* b = sourceCountBalloons[i].Get()) b->gameObject().SetActive(false);
}

void FactoryController::Update() {
  const float dt = scene().time().deltaTime();
  // The timers may run far below 0, as the checks just ask whether they are above it.
  _receiveTimeout -= dt;
  _processingTimeout -= dt;
  UpdateUI();
}

void FactoryController::UpdateUI() {
  const auto* state = factory ? factory->State() : nullptr;
  if (!state) return;
  const auto& kinds = factory->SourceItemTypes();
  const auto& stock = state->stock;
  const auto& max = factory->MaxStock();
  for (size_t i = 0; i < kinds.size() && i < sourceCountBalloons.size(); ++i)
    if (auto* b = sourceCountBalloons[i].Get())
      b->ShowAsFraction(kinds[i], At(stock.sources, static_cast<int>(i)),
                        At(max.sources, static_cast<int>(i)));
  // Units still in processing do not count here, so the indicator can stay off although no new
  // start is allowed. A capacity of 0 does not count as full.
  if (auto* full = distributionIsFullUI.Get())
    full->SetActive(max.distributions > 0 && stock.distributions >= max.distributions);
}

void FactoryController::ForceAdvanceTime(float deltaTime) {
  if (!factory || !factory->State() || !factory->State()->isActive) return;
  _processingTimeout -= deltaTime;
  _receiveTimeout -= deltaTime;
  const float cool = factory->ProcessingCoolTime();
  // A cool time of 0 would allow any number of starts; capacity still bounds the loop.
  const double steps = cool > 0.0f ? std::floor(deltaTime / cool) : 1e9;
  // With 60 s to catch up, a cool time of 2.5 s and 2 units in processing, this gives 24 - 2 = 22
  // starts. The cap keeps the quotient within the range of int. The loop below ends sooner when a
  // source slot runs empty or the output has no room left.
  const int n = static_cast<int>(std::min(steps, 1e9)) - factory->State()->stock.processing;
  for (int i = 0; i < n && CanMoveSourceToDistribution(true); ++i)
    MoveSourceToDistribution(true);
  factory->ForceAdvanceTime(deltaTime);
}
