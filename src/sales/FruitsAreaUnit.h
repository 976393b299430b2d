// FruitsAreaUnit: one plot of a fruit area, bought once with the items of its master row; then
// it shows its grown model (with the fruits or the tree on it) and lets the next plot appear.
#pragma once

#include <vector>

#include "contribution/BaseContributable.h"
#include "data/ContributionList.h"
#include "data/store/FruitsAreaUnitState.h"
#include "engine/core/Object.h"

class FruitsAreaRoot;

class FruitsAreaUnit : public BaseContributable {
 public:
  static constexpr const char* RootSetTwiceMessage =
      "FruitsAreaUnit の所属する FruitsAreaRoot を複数回設定しました";

  engine::Ref<engine::GameObject> inactiveModelContainer;  // shown until bought
  engine::Ref<engine::GameObject> activeModelContainer;    // shown once bought
  int AreaIndex = 0;                                       // its place in the row
  bool ContributionIsTemporarilyDisabled = false;          // takes nothing while set

  int AreaRootIndex() const;
  // A state is attached and the plot is bought.
  bool IsUnlocked() const;
  // Once; a second setting is an InvalidOperationException.
  void SetBelongsToFruitsAreaRoot(FruitsAreaRoot& root);
  FruitsAreaRoot* BelongsToFruitsAreaRoot() const { return _belongsToFruitsAreaRoot.Get(); }

  bool IsContributable() const override;
  const std::vector<ContributionList>& RequiredContributions() const override;
  GradeUpTargetList GradeUpTargets() const override;
  engine::Vec3 ReceivingItemPosition() const override;
  void OnGradeUp(int newGrade) override;

 protected:
  Store::BaseContributableState* ContributableState() const override { return Record(); }
  void Start() override;

 private:
  Store::FruitsAreaUnitState* Record() const;
  void UpdateModel(bool withMotion);

  engine::Ref<FruitsAreaRoot> _belongsToFruitsAreaRoot;  // set once
  bool _started = false;                                 // the saved record is attached
  mutable std::vector<ContributionList> _required;       // [empty, this plot's price]
};
