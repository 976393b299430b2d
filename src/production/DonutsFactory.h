// DonutsFactory: a factory of the donut chain that bakes one kind of donut. Its source slots hold
// yellow oil (and, for a donut that needs one, a topping); each unit travels through the machine
// as a visible donut — on the legacy model past the sauce pot and its flavour worker, on the
// chimney model under the snapping part — and lands in an output grid of rows of three, where the
// player picks donuts up. Workers bring it yellow oil. It is switched on by Activate(), which its
// own start calls when the saved record says it is active; it grades up by contributions and
// shows the model of its grade.
#pragma once

#include <map>
#include <vector>

#include "data/store/DonutsFactoryState.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "production/BaseFactory.h"

class DonutsFactoryModel;
class DonutsFactorySourceStorage;
class FactoryController;
class IdleGameRegistry;

class DonutsFactory : public BaseFactory {
 public:
  static constexpr const char* NegativeProcessingTimeWarning =
      "ドーナツ工場の処理時間が 0 秒を下回っています。処理可能数 maxStocks.processing "
      "を増やしてください。";
  static constexpr const char* OverCapacityWarning =
      "置こうとした処理後アイテムの数が、定義された最大数を超えています";
  static constexpr const char* NoDistributableIndexError = "Cannot find distributable index";
  // Formatted with the method's name, the flag's name and its value.
  static constexpr const char* NotImplementedWarning = "{0}: {1}={2} の挙動は実装されていません";
  static constexpr float IntakeJumpSeconds = 0.15f;  // a unit's jump into the machine
  static constexpr float PlainDonutScale = 0.99f;    // the plain donut travelling with a unit

  engine::Ref<FactoryController> factoryController;                     // its pacing controller
  engine::Ref<engine::GameObject> containerToHideModelsWhenInactive;    // shown while active
  engine::Ref<engine::GameObject> inactiveShadowContainer;              // shown while inactive
  engine::Ref<engine::GameObject> modelsContainerForGrade1;             // shown at grade 0
  engine::Ref<engine::GameObject> modelsContainer;                      // shown above grade 0
  std::vector<engine::Ref<DonutsFactoryModel>> modelsByGrade;           // per grade; may be none
  std::vector<engine::Ref<DonutsFactorySourceStorage>> sourceStorages;  // one per source slot
  engine::Ref<engine::Transform> processingContainer;     // the machine's path; units enter at 0
  engine::Ref<engine::Transform> distributionsContainer;  // parent of the output grid
  engine::Ref<engine::Transform> workerPutFlourPoint;     // where workers stand to hand in
  int factoryIndex = 0;  // this factory's record in PermanentStore::donutsFactories
  int donutIndex = 0;    // the donut it makes (index into the donut item types)

  // The local position of output position k: rows of three along -z, stacked 0.2 upward.
  static engine::Vec3 DistributionLocalPosition(int k);

  int FactoryIndex() const { return factoryIndex; }
  int DonutIndex() const { return donutIndex; }
  engine::Transform* WorkerPutFlourPoint() const { return workerPutFlourPoint.Get(); }
  // Switches the factory on: active, the stage's highest grade of all donut factories (at least
  // 1), the models shown.
  void Activate();

  // The donut's ingredient list: yellow oil first, then its topping if it has one.
  const std::vector<ItemType>& SourceItemTypes() const override;
  // The saved record once started (null before, or without a record for FactoryIndex).
  Store::BaseFactoryState* State() const override;
  const Store::Stock& MaxStock() const override;
  float ProcessingCoolTime() const override;
  const std::vector<ContributionList>& RequiredContributions() const override;
  GradeUpTargetList GradeUpTargets() const override;
  bool IsContributable() const override { return !IsMaxGrade(); }
  void AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                    bool skipSound) override;
  void MoveSourcesToDistribution(Action onComplete, bool skipMotion) override;
  // The donut at the highest occupied output position, or null.
  Collectable* FindLastDistributionIfExists() const override;
  void ReleaseDistribution(Collectable& distribution) override;
  // Advances the kept legacy-model motions by deltaTime.
  void ForceAdvanceTime(float deltaTime) override;
  void OnGradeUp(int newGrade) override;

  // The smallest free output position below the output capacity, or -1 when all are taken.
  int LowestFreeDistributionIndex() const;
  // The donut at output position k, or null.
  Collectable* DistributionAt(int k) const;
  int DistributionCount() const;
  DonutsFactoryModel* ActiveModel() const { return _activeModel.Get(); }
  int MovingSequenceCount() const { return static_cast<int>(_movingSequences.size()); }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The record in the permanent store, or null.
  Store::DonutsFactoryState* Record() const;
  void UpdateModel();
  // A finished donut of this factory under the output container, with its collider.
  Collectable& CreateFinishedDonut();
  void PutDonutAt(int k, Collectable& donut, bool animate);
  // Steps 1-5 shared by both motions; the rest is the model's own.
  struct Unit;
  Unit PrepareUnit(bool skipMotion);
  void PlayLegacyMotion(Unit& unit, Action onComplete, bool skipMotion);
  void PlayChimneyMotion(Unit& unit, Action onComplete, bool skipMotion);
  void ForgetFinishedSequences();

  engine::Ref<IdleGameRegistry> _idleGame;  // the idle controller
  bool _started = false;                    // Start ran: the record is in use
  bool _overCapacityWarned = false;         // the pile's overflow was logged, until it ends
  std::map<int, engine::Ref<Collectable>> _distributions;  // output position -> donut
  engine::Ref<DonutsFactoryModel> _activeModel;            // the model shown, or none
  std::vector<engine::tween::Sequence> _movingSequences;   // running legacy-model motions
  mutable std::vector<ItemType> _sourceItemTypes;          // the ingredients of _sourcesOf
  mutable int _sourcesOf = -1;                             // donut index they were read for
};
