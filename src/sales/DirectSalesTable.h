// DirectSalesTable: one table of the direct-sales yard. Once built it calls a group of customers,
// who walk in through the gate and stand in a fan around it; their order (the donuts they want)
// is the table's requirement, delivered by the player through its contribution area, each donut
// counted as sold. The group eats what is put on the table, one donut every 0.25 s, cheers and
// leaves when the order is complete, and a new group comes after a pause. Its one grade is the
// order flag: 1 while no order is open, 0 while the seated group waits.
#pragma once

#include <vector>

#include "contribution/BaseContributable.h"
#include "data/ContributionList.h"
#include "data/store/DirectSalesTableState.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class DirectSalesArea;
class DirectSalesCustomer;
class DirectSalesTableActivator;
class IdleGameRegistry;

class DirectSalesTable : public BaseContributable {
 public:
  static constexpr const char* AreaSetTwiceMessage =
      "DirectSalesTable の所属する DirectSalesArea を複数回設定しました";
  static constexpr float StackLayerHeight = 0.2f;    // between donuts on the table
  static constexpr float FirstEatingWait = 1.0f;     // after each delivery
  static constexpr float EatingInterval = 0.25f;     // between two donuts eaten
  static constexpr int EatingStopsAt = 3;            // "Is Eating" goes off this few left
  static constexpr float GroupSpacing = 0.85f;       // between customers in the walkways
  static constexpr float WalkwayJitter = 0.2f;       // each customer's random sideways shift
  static constexpr float FanRadius = 0.6f;           // the seats' distance from the stack
  static constexpr float FanStepDegrees = 70.0f;     // between neighbouring seats
  static constexpr float WalkInSpread = 1.5f;        // most seconds a customer waits to walk in
  static constexpr float ActivationSpread = 2.0f;    // most seconds until the first group
  static constexpr float LeaveDelay = 0.8f;          // after the confetti
  static constexpr float WalkOutDelay = 3.7f;        // cheering before walking out
  static constexpr float WalkOutSpread = 0.5f;       // plus up to this much
  static constexpr float HappyEffectSpread = 0.2f;   // most seconds before a cheer's sparkle
  static constexpr float TurnToTableSeconds = 0.2f;  // a seated customer turns to the table

  engine::Ref<engine::Transform> itemStackOriginPlaceholder;  // base of the donut stack
  engine::PrefabRef happyEffectPrefab;                        // over a cheering customer
  engine::PrefabRef moneyEffectPrefab;                        // when a group pays
  engine::PrefabRef confettiEffectPrefab;                     // when an order is complete
  engine::Ref<DirectSalesTableActivator> tableActivator;      // the build site of this table
  engine::Ref<engine::GameObject> activeTableContainer;       // the built table
  float customerWalkSpeed = 3.0f;           // customers' walking speed, units per second
  float customerGenerationInterval = 3.0f;  // seconds between a group leaving and the next

  const ContributionList& DesiredDonuts() const { return _desiredDonuts; }
  int TableIndex() const { return _tableIndex; }
  void SetTableIndex(int tableIndex) { _tableIndex = tableIndex; }
  // Once; a second setting is an InvalidOperationException.
  void SetBelongsToDirectSalesArea(DirectSalesArea& area);
  // Builds the table: active with no order open, its activator hidden, a group on its way in
  // 0-2 s and the next table's activator shown; withMotion adds the build effect.
  void Activate(bool withMotion);

  const std::vector<ContributionList>& RequiredContributions() const override;
  GradeUpTargetList GradeUpTargets() const override;
  void OnGradeUp(int /*newGrade*/) override {}
  bool IsContributable() const override;
  engine::Vec3 ReceivingItemPosition() const override;
  void ReceiveContributionItemModel(Collectable& collectable) override;

  // The current group, in the order they were made.
  const std::vector<engine::Ref<DirectSalesCustomer>>& Customers() const { return _customers; }
  int StackHeight() const { return static_cast<int>(_donutsStack.size()); }
  bool IsEatingDonuts() const { return _isEatingDonuts; }
  // The seat of customer i of a group of count around a stack base (height 0).
  static engine::Vec3 SeatOf(const engine::Vec3& stackBase, int i, int count);
  // The middle of customer i's lane in the walkways, before its random shift.
  static float LaneOffsetOf(int i, int count);

 protected:
  Store::BaseContributableState* ContributableState() const override { return Record(); }
  void Start() override;
  void Update() override;

 private:
  Store::DirectSalesTableState* Record() const;
  engine::Vec3 StackBase() const;
  // Makes a new group (InitializeCustomers): its size and wish from one random number.
  void InitializeCustomers();
  void WalkIn(const engine::Ref<DirectSalesCustomer>& customer, int i, int count);
  void OnCustomerSeated();
  void LeaveGroup();
  void PlayEffect(const engine::PrefabRef& prefab, const engine::Vec3& position);

  engine::Ref<IdleGameRegistry> _idleGame;                    // the idle controller
  ContributionList _desiredDonuts;                            // the current group's order
  int _tableIndex = -1;                                       // place in the area's tables
  engine::Ref<DirectSalesArea> _belongsToDirectSalesArea;     // set once
  std::vector<engine::Ref<DirectSalesCustomer>> _customers;   // the current group
  std::vector<engine::Ref<engine::GameObject>> _donutsStack;  // delivered, bottom first
  bool _isEatingDonuts = false;                               // the group is eating a delivery
  float _timeToWaitToPopDonut = 0.0f;                         // until the next donut is eaten
  int _placedCustomers = 0;                                   // of the group, seated so far
  mutable std::vector<ContributionList> _required;  // [empty, the order], rebuilt when read
};
