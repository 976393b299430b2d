// OilFactory: what the oil jack and the oil changer share — start-up from the saved record,
// activation, the output pile, the production sequences and the grade-up effects. Each machine
// supplies its kinds, its capacity tables and its motions.
#pragma once

#include <algorithm>
#include <vector>

#include "data/TableLookup.h"
#include "data/store/BaseFactoryState.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "production/BaseFactory.h"
#include "production/DistributionPile.h"

class FactoryController;
class IdleGameRegistry;

// The master-data tables that steer one oil machine, by grade or by stage index.
struct OilFactoryTables {
  const std::vector<int>& maxGradeOfStage;                     // highest grade per stage
  const std::vector<Store::Stock>& maxStocksOfGrade;           // capacity per grade
  const std::vector<float>& processCountPerMinOfGrade;         // rate per grade
  const std::vector<ContributionList>& requiredContributions;  // what each grade asks for
};

class OilFactory : public BaseFactory {
 public:
  static constexpr const char* OverCapacityWarning =
      "置こうとした処理後アイテムの数が、定義された最大数を超えています";

  engine::Ref<FactoryController> factoryController;                   // its pacing controller
  engine::Ref<engine::GameObject> containerToHideModelsWhenInactive;  // shown while active
  engine::Ref<engine::GameObject> inactiveShadowContainer;            // shown while inactive
  engine::Ref<engine::GameObject> modelsContainerForGrade1;           // shown at saved grade 0
  engine::Ref<engine::GameObject> modelsContainer;                    // shown above grade 0
  engine::Ref<engine::Transform> distributionsContainer;              // parent of the output pile
  engine::Ref<engine::Transform> workerPickUpFlourPoint;              // where walkers pick up

  engine::Transform* WorkerPickUpFlourPoint() const { return workerPickUpFlourPoint.Get(); }
  // The saved record once started; null before.
  Store::BaseFactoryState* State() const override { return _started ? &SavedState() : nullptr; }
  const Store::Stock& MaxStock() const override;
  // One start per 60 / rate seconds.
  float ProcessingCoolTime() const override;
  const std::vector<ContributionList>& RequiredContributions() const override;
  GradeUpTargetList GradeUpTargets() const override;
  bool IsContributable() const override { return !IsMaxGrade(); }
  Collectable* FindLastDistributionIfExists() const override { return _distributions.Last(); }
  void ReleaseDistribution(Collectable& distribution) override;
  void ForceAdvanceTime(float deltaTime) override;

  void Activate();
  void Deactivate();
  const DistributionPile& distributions() const { return _distributions; }
  int runningSequenceCount() const { return static_cast<int>(_movingSequences.size()); }

 protected:
  void Start() override;
  void Update() override;

  // The machine's saved record in the permanent store (looked up at each use), and its
  // master-data tables.
  virtual Store::BaseFactoryState& SavedState() const = 0;
  virtual OilFactoryTables Tables() const = 0;
  // Rebuilds what the machine holds besides its output (the changer's intake pile).
  virtual void RebuildSources() {}
  virtual ItemType DistributionItemType() const = 0;
  // Runs or freezes the active model.
  virtual void SetModelWorking(bool working) = 0;
  virtual void UpdateModel() = 0;
  // The grade-up burst's size and the analytics event of a grade-up after the first.
  virtual float GradeUpEffectScale() const = 0;
  virtual void ReportGradeUp(int stageIndex, int newGrade) const = 0;
  // Moves a new canister to its pile position; animate chooses the machine's own motion.
  virtual void AnimateToPile(Collectable& distribution, const engine::Vec3& localTarget) = 0;

  void OnGradeUp(int newGrade) override;
  // A new finished canister, owned by this machine.
  Collectable& CreateDistribution();
  void MoveDistributionTo(int positionIndex, Collectable& distribution, bool animate);
  // Keeps a production sequence so ForceAdvanceTime can drive it; skipMotion completes it now.
  void Run(engine::tween::Sequence sequence, bool skipMotion);
  void ForgetFinishedSequences();
  void ShowByGrade();
  // Shows the containers of the saved grade and, of the models, only the one for the current
  // grade (the last one above it); returns that model, or null.
  template <class Model>
  Model* ShowModelOfGrade(const std::vector<engine::Ref<Model>>& models) {
    ShowByGrade();
    for (const auto& m : models)
      if (m) m->gameObject().SetActive(false);
    const engine::Ref<Model>* row = TableLookup::ClampedRow(models, Grade());
    Model* shown = row ? row->Get() : nullptr;
    if (shown) shown->gameObject().SetActive(true);
    return shown;
  }

  engine::Ref<IdleGameRegistry> _idleGame;  // the idle controller
  bool _started = false;                    // Start ran: the saved record is in use
  bool _overCapacityWarned = false;         // the pile's overflow was logged, until it ends
  DistributionPile _distributions;          // the output pile

 private:
  std::vector<engine::tween::Sequence> _movingSequences;  // running production sequences
};
