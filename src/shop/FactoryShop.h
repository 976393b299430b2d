// FactoryShop: a contributable with no rows at all. Its saved state is never attached, so it
// reads grade 0 of max grade 0, is always at max grade and never takes anything; its contribution
// area keeps the balloon hidden. What shows is the clerk of its FactoryShopModel.
#pragma once

#include <vector>

#include "contribution/BaseContributable.h"

class FactoryShop : public BaseContributable {
 public:
  const std::vector<ContributionList>& RequiredContributions() const override {
    return _requiredContributions;
  }
  GradeUpTargetList GradeUpTargets() const override { return {}; }
  void OnGradeUp(int) override {}
  bool IsContributable() const override { return !IsMaxGrade(); }

 protected:
  // Never attached.
  Store::BaseContributableState* ContributableState() const override { return nullptr; }

 private:
  std::vector<ContributionList> _requiredContributions;  // the empty table's column
};
