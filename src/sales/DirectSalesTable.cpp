/*
 * Runs a table through a repeating cycle of timed steps. Start calls Activate for a built table,
 * which schedules InitializeCustomers; that settles an order and sends the customers through
 * WalkIn, and the last one seated opens the order by setting the record's grade to 0. Deliveries
 * pile up through ReceiveContributionItemModel and Update removes them one by one. Once the stack
 * is empty and the grade is back at its maximum, LeaveGroup sends the group out and schedules the
 * next. The saved grade is the shared switch: at its maximum, the table takes no donuts.
 */
#include "sales/DirectSalesTable.h"

#include <cmath>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "player/Player.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesCustomer.h"
#include "sales/DirectSalesTableActivator.h"

namespace tw = engine::tween;

namespace {

// Walks a customer through the points in turn at speed, each leg a straight walk that turns to
// face where it goes; onArrive runs at the last point.
void WalkThrough(engine::Ref<DirectSalesCustomer> customer, std::vector<engine::Vec3> points,
                 size_t next, float speed, std::function<void()> onArrive) {
  DirectSalesCustomer* c = customer.Get();
  // A customer destroyed on the way ends the chain here, and onArrive does not run.
  if (!c) return;
  auto& body = c->transform();
  // Points the body already stands on are skipped, since a leg of no length has no direction to
  // face.
  while (next < points.size() && glm::distance(body.position(), points[next]) < 1e-4f)
    ++next;
  if (next >= points.size()) {
    if (onArrive) onArrive();
    return;
  }
  const engine::Vec3 to = points[next];
  Helper::DOMoveHumanLinearly(body, body.position(), to, speed)
      .OnComplete([customer, points = std::move(points), next, speed, onArrive]() mutable {
        WalkThrough(customer, std::move(points), next + 1, speed, std::move(onArrive));
      });
}

}  // namespace

// Null until Start has taken the registry, and for an index outside the saved records. Callers
// must check for it.
Store::DirectSalesTableState* DirectSalesTable::Record() const {
  if (!_idleGame) return nullptr;
  auto& records = Store::PermanentStore::Instance().directSalesTables;
  if (_tableIndex < 0 || _tableIndex >= static_cast<int>(records.size())) return nullptr;
  return &records[static_cast<size_t>(_tableIndex)];
}

void DirectSalesTable::SetBelongsToDirectSalesArea(DirectSalesArea& area) {
  if (_belongsToDirectSalesArea) throw engine::InvalidOperationException(AreaSetTwiceMessage);
  _belongsToDirectSalesArea = &area;
}

engine::Vec3 DirectSalesTable::StackBase() const {
  return itemStackOriginPlaceholder ? itemStackOriginPlaceholder->position()
                                    : transform().position();
}

// Spreads the seats evenly about the forward direction: 3 customers stand at -70, 0 and 70
// degrees, 2 at -35 and 35. The base's height is dropped, so the seats lie at y 0.
engine::Vec3 DirectSalesTable::SeatOf(const engine::Vec3& stackBase, int i, int count) {
  const float degrees = FanStepDegrees * static_cast<float>(i) -
                        FanStepDegrees * static_cast<float>(count - 1) / 2.0f;
  const engine::Vec3 out =
      engine::math::AngleAxis(degrees, engine::math::Up) * engine::math::Forward;
  return engine::Vec3(stackBase.x, 0.0f, stackBase.z) + FanRadius * out;
}

// Centres the lanes on the walkway: -0.85, 0 and 0.85 for 3 customers, -0.425 and 0.425 for 2.
float DirectSalesTable::LaneOffsetOf(int i, int count) {
  return GroupSpacing * static_cast<float>(i) - GroupSpacing * static_cast<float>(count - 1) / 2.0f;
}

// Grade 0 costs nothing and grade 1 costs the order. The returned reference is to a shared member
// that the next call rewrites.
const std::vector<ContributionList>& DirectSalesTable::RequiredContributions() const {
  _required = {ContributionList{}, _desiredDonuts};
  return _required;
}

GradeUpTargetList DirectSalesTable::GradeUpTargets() const {
  return {{GradeUpTarget::None, 0}, {GradeUpTarget::SelfGrade, 1}};
}

// Closed at stageIndex 0. Later the table must be built and its grade below the maximum, which
// OnCustomerSeated brings about.
bool DirectSalesTable::IsContributable() const {
  if (!_idleGame || Store::PermanentStore::Instance().stageIndex <= 0) return false;
  const auto* record = Record();
  return record && record->isActive && !IsMaxGrade();
}

// The place of the next donut: with 3 on the table, 0.6 above the base.
engine::Vec3 DirectSalesTable::ReceivingItemPosition() const {
  return StackBase() + engine::Vec3(0.0f, StackLayerHeight * StackHeight(), 0.0f);
}

// Needs the index from the area's Awake, since Record() finds nothing for -1.
void DirectSalesTable::Start() {
  _idleGame = IdleGameRegistry::Instance();
  auto* record = Record();
  if (!record) return;  // not a table of this stage
  record->maxGrade = 1;
  if (Store::PermanentStore::Instance().stageIndex <= 1 && _tableIndex == 0)
    record->isActive = true;  // the first table is free in the first two stages
  if (tableActivator) tableActivator->gameObject().SetActive(!record->isActive);
  if (activeTableContainer) activeTableContainer->SetActive(record->isActive);
  // A table loaded as built goes through the same steps as a new one, so its grade returns to 1
  // and it calls a new group.
  if (record->isActive) Activate(false);
}

void DirectSalesTable::Activate(bool withMotion) {
  auto* record = Record();
  if (!record) return;
  record->isActive = true;
  record->maxGrade = 1;
  // Grade 1 equals the maximum set above, which keeps deliveries out until the group is seated.
  record->grade = 1;
  if (tableActivator) tableActivator->gameObject().SetActive(false);
  if (auto* container = activeTableContainer.Get()) {
    container->SetActive(true);
    if (withMotion) {
      if (_idleGame) _idleGame->PlayActivatedEffectAt(container->transform().position(), nullptr);
      auto& t = container->transform();
      t.SetLocalScale(engine::Vec3(0.01f));
      tw::DOScale(t, 1.0f, 0.4f).SetEase(tw::Ease::OutBack);
    }
  }
  // The table may be gone when a delayed step runs, so such steps hold a Ref and look it up again.
  engine::Ref<DirectSalesTable> self(this);
  scene().scheduler().Invoke(
      *this, ActivationSpread * static_cast<float>(scene().random().NextDouble()), [self] {
        if (auto* table = self.Get()) table->InitializeCustomers();
      });
  // The next table must lie within both the stage's count and the area's list.
  if (_tableIndex + 1 < DirectSalesArea::OpenTableCount())
    if (auto* area = _belongsToDirectSalesArea.Get())
      if (_tableIndex + 1 < static_cast<int>(area->tables.size()))
        if (auto* next = area->tables[static_cast<size_t>(_tableIndex + 1)].Get())
          next->gameObject().SetActive(true);
}

void DirectSalesTable::InitializeCustomers() {
  DirectSalesArea* area = _belongsToDirectSalesArea.Get();
  if (!area) return;
  const auto* row = TableLookup::ClampedRow(MasterData::DirectSalesCustomersOfStage(),
                                            Store::PermanentStore::Instance().stageIndex);
  if (!row) return;
  // One number drives both size and wish, so a larger group tends to want more. With 1 to 3
  // customers and r at 0.5, floor(0.5 * 3) adds 1 and 2 come; the + 1 lets the maximum occur.
  const double r = scene().random().NextDouble();
  const int count = row->minCustomers +
                    static_cast<int>(std::floor(r * (row->maxCustomers - row->minCustomers + 1)));
  const int wanted =
      row->minDesiredDonuts +
      static_cast<int>(std::floor(r * (row->maxDesiredDonuts - row->minDesiredDonuts + 1)));
  // Settled before any customer is made, so an empty wish leaves nobody behind and the grade stays
  // at 1.
  _desiredDonuts = area->DetermineDesiredItemsOfTable(_tableIndex, wanted);
  if (_desiredDonuts.empty()) return;  // no group until the table is activated again
  _placedCustomers = 0;
  for (int i = 0; i < count; ++i) {
    DirectSalesCustomer& customer = area->InstantiateCustomer(&transform());
    // Stays hidden through its random wait, until WalkIn puts it at the starting point.
    customer.gameObject().SetActive(false);
    engine::Ref<DirectSalesCustomer> ref(customer);
    _customers.push_back(ref);
    engine::Ref<DirectSalesTable> self(this);
    scene().scheduler().Invoke(*this, WalkInSpread * scene().random().value(),
                               [self, ref, i, count] {
                                 if (auto* table = self.Get()) table->WalkIn(ref, i, count);
                               });
  }
}

void DirectSalesTable::WalkIn(const engine::Ref<DirectSalesCustomer>& customer, int i, int count) {
  DirectSalesCustomer* c = customer.Get();
  DirectSalesArea* area = _belongsToDirectSalesArea.Get();
  if (!c || !area) return;
  c->gameObject().SetActive(true);
  const float offset =
      scene().random().Range(-WalkwayJitter, WalkwayJitter) + LaneOffsetOf(i, count);
  // The same shift is added at the start and at both gate points, so the customer keeps to its
  // lane; the seat is taken without it.
  const engine::Vec3 shift(offset, 0.0f, 0.0f);
  const engine::Vec3 base = StackBase();
  auto& body = c->transform();
  body.SetPosition(area->CustomerGenerationPoint() + shift);
  body.LookAt(area->GatewayOutsidePoint() + shift);
  c->SetIsWalking(true);
  engine::Ref<DirectSalesTable> self(this);
  WalkThrough(customer,
              {area->GatewayOutsidePoint() + shift, area->GatewayInsidePoint() + shift,
               SeatOf(base, i, count)},
              0, customerWalkSpeed, [self, customer, base] {
                DirectSalesCustomer* seated = customer.Get();
                if (!seated) return;
                tw::DOLookAt(seated->transform(), engine::Vec3(base.x, 0.0f, base.z),
                             TurnToTableSeconds)
                    .OnComplete([self, customer] {
                      // The walking motion goes on through the turn, and the customer counts as
                      // seated after it.
                      if (auto* c = customer.Get()) c->SetIsWalking(false);
                      if (auto* table = self.Get()) table->OnCustomerSeated();
                    });
              });
}

void DirectSalesTable::OnCustomerSeated() {
  ++_placedCustomers;
  // Customers arrive in no fixed order, so the tally decides: whoever comes last opens the order.
  if (_placedCustomers != static_cast<int>(_customers.size())) return;
  if (auto* record = Record()) record->grade = 0;  // the order is open
}

// The sale is counted on arrival, not when the donut is eaten.
void DirectSalesTable::ReceiveContributionItemModel(Collectable& collectable) {
  if (_idleGame)
    if (Player* player = _idleGame->GetPlayer())
      player->OnSellDonut(ItemTypeExtension::GetDonutIndex(collectable.GetItemType()));
  auto& t = collectable.transform();
  t.SetParent(&transform(), true);
  // Must come before the donut joins the stack, so that StackHeight() counts just the donuts below
  // it: the third lies 0.4 above the base.
  t.SetPosition(StackBase() + engine::Vec3(0.0f, StackLayerHeight * StackHeight(), 0.0f));
  _donutsStack.emplace_back(collectable.gameObject());
  // Every delivery restarts the wait, so donuts arriving less than a second apart keep the eating
  // from going on.
  _timeToWaitToPopDonut = FirstEatingWait;
  for (const auto& customer : _customers)
    if (auto* c = customer.Get()) c->SetIsEating(true);
  _isEatingDonuts = true;
}

void DirectSalesTable::Update() {
  if (!_donutsStack.empty()) {
    _timeToWaitToPopDonut -= scene().time().deltaTime();
    // Five donuts go at about 1, 1.25, 1.5, 1.75 and 2 s after the last delivery. The eating
    // motion ends at the second of these, with 3 left, while the stack goes on shrinking.
    if (_timeToWaitToPopDonut < 0.0f) {
      _timeToWaitToPopDonut = EatingInterval;
      if (auto* top = _donutsStack.back().Get()) scene().Destroy(*top);
      _donutsStack.pop_back();
      if (StackHeight() <= EatingStopsAt)
        for (const auto& customer : _customers)
          if (auto* c = customer.Get()) c->SetIsEating(false);
    }
  }
  // The flag makes this run once per emptied stack. If the order is still incomplete, the group
  // stays and waits for more.
  if (_isEatingDonuts && _donutsStack.empty()) {
    _isEatingDonuts = false;
    if (IsMaxGrade()) {
      PlayEffect(confettiEffectPrefab, StackBase());
      engine::Ref<DirectSalesTable> self(this);
      scene().scheduler().Invoke(*this, LeaveDelay, [self] {
        if (auto* table = self.Get()) table->LeaveGroup();
      });
    }
  }
}

void DirectSalesTable::LeaveGroup() {
  engine::Ref<DirectSalesArea> area = _belongsToDirectSalesArea;
  PlayEffect(moneyEffectPrefab, StackBase() + engine::Vec3(0.0f, 0.9f, 0.0f));
  const int count = static_cast<int>(_customers.size());
  engine::Ref<DirectSalesTable> self(this);
  for (int i = 0; i < count; ++i) {
    // The delayed steps below need their own reference, since _customers is emptied at the end of
    // this method.
    engine::Ref<DirectSalesCustomer> customer = _customers[static_cast<size_t>(i)];
    DirectSalesCustomer* c = customer.Get();
    if (!c) continue;
    c->PlayHappyMotion();
    scene().scheduler().Invoke(
        *this, HappyEffectSpread * static_cast<float>(scene().random().NextDouble()),
        [self, customer] {
          DirectSalesTable* table = self.Get();
          DirectSalesCustomer* cheering = customer.Get();
          if (table && cheering)
            table->PlayEffect(table->happyEffectPrefab,
                              cheering->transform().position() + engine::Vec3(0.0f, 2.5f, 0.0f));
        });
    const float walkOutAfter = WalkOutDelay + WalkOutSpread * scene().random().value();
    scene().scheduler().Invoke(*this, walkOutAfter, [self, customer, i, count, area] {
      DirectSalesTable* table = self.Get();
      DirectSalesCustomer* leaving = customer.Get();
      if (!table || !leaving || !area) return;
      const float offset =
          table->scene().random().Range(-WalkwayJitter, WalkwayJitter) + LaneOffsetOf(i, count);
      const engine::Vec3 shift(offset, 0.0f, 0.0f);
      leaving->SetIsWalking(true);
      // The way in, reversed, with a newly drawn shift; the customer is destroyed at the last
      // point.
      WalkThrough(customer,
                  {area->GatewayInsidePoint() + shift, area->GatewayOutsidePoint() + shift,
                   area->CustomerDestructionPoint() + shift},
                  0, table->customerWalkSpeed, [customer] {
                    if (auto* gone = customer.Get()) gone->scene().Destroy(gone->gameObject());
                  });
    });
  }
  // Emptied now rather than when the customers are gone. With the default times the next group is
  // made after 3 s, while this one walks out after at least 3.7 s, and OnCustomerSeated compares
  // its tally with the size of this list.
  _customers.clear();
  scene().scheduler().Invoke(*this, customerGenerationInterval, [self] {
    if (auto* table = self.Get()) table->InitializeCustomers();
  });
}

// An unset prefab means no effect.
void DirectSalesTable::PlayEffect(const engine::PrefabRef& prefab, const engine::Vec3& position) {
  if (!prefab) return;
  engine::GameObject& effect = scene().Instantiate(prefab);
  effect.transform().SetPosition(position);
  if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play(true);
}
