// OilChanger: takes red oil from the player into an intake pile, feeds one canister at a time
// past three points through the machine and lays out yellow oil in an output pile.
#pragma once

#include <vector>

#include "production/OilFactory.h"

class OilChangerModel;
class OilChangerSourceStorage;

class OilChanger : public OilFactory {
 public:
  static constexpr const char* NegativeProcessingTimeWarning =
      "Oil Changer の処理時間が 0 秒を下回っています。処理可能数 maxStocks.processing "
      "を増やしてください。";

  std::vector<engine::Ref<OilChangerModel>> modelsByGrade;  // one machine model per grade
  engine::Ref<OilChangerSourceStorage> sourceStorage;       // the intake pile
  engine::Ref<engine::Transform> processingContainer;       // parent of a canister being fed in
  engine::Ref<engine::Transform> processingPoint1;          // where red oil enters
  engine::Ref<engine::Transform> processingPoint2;          // where yellow oil comes out
  engine::Ref<engine::Transform> processingPoint3;          // where yellow oil lands

  void OnSourceHandedIn() override;
  const std::vector<ItemType>& SourceItemTypes() const override {
    static const std::vector<ItemType> kinds{ItemType::Wheat};  // red oil in, yellow oil out
    return kinds;
  }
  void AddToSources(Collectable* source, Action onComplete, bool skipMotion,
                    bool skipSound) override;
  void MoveSourcesToDistribution(Action onComplete, bool skipMotion) override;
  OilChangerModel* activeModel() const { return _activeModel.Get(); }

 protected:
  Store::BaseFactoryState& SavedState() const override;
  OilFactoryTables Tables() const override;
  void RebuildSources() override;
  ItemType DistributionItemType() const override { return ItemType::Flour; }
  void SetModelWorking(bool working) override;
  void UpdateModel() override;
  float GradeUpEffectScale() const override { return 2.4f; }
  void ReportGradeUp(int stageIndex, int newGrade) const override;
  void AnimateToPile(Collectable& distribution, const engine::Vec3& localTarget) override;

 private:
  engine::Ref<OilChangerModel> _activeModel;  // the model shown
};
