// DirectSalesTableActivator: the build site of a direct-sales table. It asks for the red and
// yellow oil of the table's master row; reaching its one grade builds the table. It has no state
// of its own: it reads and writes its table's saved record.
#pragma once

#include <vector>

#include "contribution/BaseContributable.h"
#include "data/ContributionList.h"
#include "engine/core/Object.h"

class DirectSalesTable;

class DirectSalesTableActivator : public BaseContributable {
 public:
  engine::Ref<DirectSalesTable> table;  // the table it builds

  const std::vector<ContributionList>& RequiredContributions() const override;
  GradeUpTargetList GradeUpTargets() const override;
  // Builds the table (with its build effect).
  void OnGradeUp(int newGrade) override;
  bool IsContributable() const override;
  engine::Vec3 ReceivingItemPosition() const override;

  const ContributionList& RequiredItems() const { return _requiredItems; }

 protected:
  Store::BaseContributableState* ContributableState() const override;
  void Start() override;

 private:
  ContributionList _requiredItems;                  // the oil the table costs; empty until start
  mutable std::vector<ContributionList> _required;  // [empty, _requiredItems]
};
