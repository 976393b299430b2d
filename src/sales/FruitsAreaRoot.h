// FruitsAreaRoot: a row of fruit plots of one fruit kind. Initialize lays out the stage's plots
// from a plot template (two units apart on the ground for garden fruit, four for tree fruit),
// numbers them, attaches one of the four saved plot lists and shows each plot once the one
// before it is bought. Buying a plot needs a donut factory that uses the fruit.
#pragma once

#include <vector>

#include "data/ItemType.h"
#include "data/store/FruitsAreaUnitState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class DonutsFactory;
class FruitsAreaUnit;
class IdleGameRegistry;

class FruitsAreaRoot : public engine::Behaviour {
 public:
  int FruitsAreaRootIndex = 0;             // 0-3: which saved list (fruitsAreas1 ... fruitsAreas4)
  ::ItemType ItemType = ::ItemType::None;  // the fruit kind
  std::vector<engine::Ref<DonutsFactory>> CorrespondingDonutsFactories;  // that use the fruit

  // Lays out the plots of the current stage from plotTemplate (whose root has a
  // FruitsAreaUnit). An index outside 0-3 is an ArgumentOutOfRangeException
  // ("FruitsAreaRootIndex").
  void Initialize(::ItemType fruitKind, const engine::PrefabRef& plotTemplate);
  const std::vector<engine::Ref<FruitsAreaUnit>>& FruitsAreaUnits() const { return _areaUnits; }
  // The local position of plot i for a fruit kind.
  static engine::Vec3 PlotLocalPosition(::ItemType fruitKind, int i);
  // The saved plot list of a root index; ArgumentOutOfRangeException(parameter) outside 0-3.
  static std::vector<Store::FruitsAreaUnitState>& SavedUnits(int rootIndex, const char* parameter);

 private:
  std::vector<engine::Ref<FruitsAreaUnit>> _areaUnits;  // the plots, in row order
  engine::Ref<IdleGameRegistry> _idleGame;              // the idle controller
};
