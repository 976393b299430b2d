/*
 * A plot keeps no grade of its own: Record finds its entry in the saved lists, and the
 * contribution base class reaches it through ContributableState. RequiredContributions and
 * GradeUpTargets describe the single purchase, and OnGradeUp then swaps the models and reveals the
 * neighbour. The root must be set before Start, and no record is available until Start has run.
 */
#include "sales/FruitsAreaUnit.h"

#include <algorithm>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "production/DonutsFactory.h"
#include "sales/FruitsAreaRoot.h"

namespace tw = engine::tween;

int FruitsAreaUnit::AreaRootIndex() const {
  const FruitsAreaRoot* root = _belongsToFruitsAreaRoot.Get();
  // -1 lies outside the valid indices, so SavedUnits throws for a plot without a root.
  return root ? root->FruitsAreaRootIndex : -1;
}

void FruitsAreaUnit::SetBelongsToFruitsAreaRoot(FruitsAreaRoot& root) {
  if (_belongsToFruitsAreaRoot) throw engine::InvalidOperationException(RootSetTwiceMessage);
  _belongsToFruitsAreaRoot = &root;
}

Store::FruitsAreaUnitState* FruitsAreaUnit::Record() const {
  if (!_started) return nullptr;
  auto& records = FruitsAreaRoot::SavedUnits(AreaRootIndex(), "AreaRootIndex");
  if (AreaIndex < 0 || AreaIndex >= static_cast<int>(records.size())) return nullptr;
  // This points into the saved vector, so it is looked up on each call; a kept pointer would
  // dangle once the vector reallocates.
  return &records[static_cast<size_t>(AreaIndex)];
}

bool FruitsAreaUnit::IsUnlocked() const {
  return Record() && Grade() > 0;
}

void FruitsAreaUnit::Start() {
  FruitsAreaRoot::SavedUnits(AreaRootIndex(), "AreaRootIndex");  // an index outside 0-3 throws
  // Set before UpdateModel, so that the record is already available when the models are chosen.
  _started = true;
  UpdateModel(false);
}

bool FruitsAreaUnit::IsContributable() const {
  if (IsMaxGrade() || ContributionIsTemporarilyDisabled) return false;
  const FruitsAreaRoot* root = _belongsToFruitsAreaRoot.Get();
  if (!root || root->CorrespondingDonutsFactories.empty()) return false;
  const auto& factories = root->CorrespondingDonutsFactories;
  // One unlocked factory is enough. It is checked on each call, so a factory unlocked later opens
  // the plot without a new Initialize.
  return std::any_of(factories.begin(), factories.end(),
                     [](const auto& f) { return f && f->IsUnlocked(); });
}

const std::vector<ContributionList>& FruitsAreaUnit::RequiredContributions() const {
  const FruitsAreaRoot* root = _belongsToFruitsAreaRoot.Get();
  const bool garden = root && ItemTypeExtension::IsGardenFruit(root->ItemType);
  const auto& prices = garden ? MasterData::FruitsGardenUnitRequiredContributions()
                              : MasterData::FruitsTreeUnitRequiredContributions();
  const bool priced = AreaIndex >= 0 && AreaIndex < static_cast<int>(prices.size());
  // Rebuilt on each call, so a caller must not keep references to its elements across calls. Plot
  // 2 gets an empty list followed by prices[2]; a plot beyond the price table gets two empty
  // lists.
  _required = {ContributionList{},
               priced ? prices[static_cast<size_t>(AreaIndex)] : ContributionList{}};
  return _required;
}

GradeUpTargetList FruitsAreaUnit::GradeUpTargets() const {
  // The two entries run parallel to those of RequiredContributions: nothing at index 0, the plot's
  // own grade at index 1.
  return {{GradeUpTarget::None, 0}, {GradeUpTarget::SelfGrade, 1}};
}

engine::Vec3 FruitsAreaUnit::ReceivingItemPosition() const {
  return transform().position();
}

void FruitsAreaUnit::OnGradeUp(int newGrade) {
  UpdateModel(true);
  if (newGrade != 1) return;
  const FruitsAreaRoot* root = _belongsToFruitsAreaRoot.Get();
  if (!root) return;
  const auto& units = root->FruitsAreaUnits();
  // The last plot has no neighbour, which the size check covers. After a reload Initialize shows
  // the same plots from the saved grades.
  const auto next = static_cast<size_t>(AreaIndex + 1);
  if (next < units.size())
    if (auto* plot = units[next].Get()) plot->gameObject().SetActive(true);
}

void FruitsAreaUnit::UpdateModel(bool withMotion) {
  const bool bought = Grade() > 0;
  if (inactiveModelContainer) inactiveModelContainer->SetActive(!bought);
  if (auto* active = activeModelContainer.Get()) {
    active->SetActive(bought);
    // Only a purchase plays the growth; Start passes false, so a plot bought earlier appears
    // without it.
    if (bought && withMotion) {
      auto& t = active->transform();
      t.SetLocalScale(engine::Vec3(0.01f));
      tw::DOScale(t, 1.0f, 0.4f).SetEase(tw::Ease::OutBack);
    }
  }
}
