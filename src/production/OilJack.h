// OilJack: the pump that produces red oil out of nothing at the rate of its grade and lays each
// canister in an output pile for the player to pick up.
#pragma once

#include <vector>

#include "production/OilFactory.h"

class OilJackModel;

class OilJack : public OilFactory {
 public:
  std::vector<engine::Ref<OilJackModel>> modelsByGrade;        // one pump model per grade
  engine::Ref<engine::Transform> distributionGenerationPoint;  // where a new canister appears

  const std::vector<ItemType>& SourceItemTypes() const override {
    static const std::vector<ItemType> none;  // the jack makes oil out of nothing
    return none;
  }
  // The jack takes no sources: NotImplementedException.
  void AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                    bool skipSound) override;
  void MoveSourcesToDistribution(Action onComplete, bool skipMotion) override;
  OilJackModel* activeModel() const { return _activeModel.Get(); }

 protected:
  Store::BaseFactoryState& SavedState() const override;
  OilFactoryTables Tables() const override;
  ItemType DistributionItemType() const override { return ItemType::Wheat; }
  void SetModelWorking(bool working) override;
  void UpdateModel() override;
  float GradeUpEffectScale() const override { return 2.0f; }
  void ReportGradeUp(int stageIndex, int newGrade) const override;
  void AnimateToPile(Collectable& distribution, const engine::Vec3& localTarget) override;

 private:
  engine::Ref<OilJackModel> _activeModel;  // the model shown
};
