// StageFieldBuilder: the stage field templates the idle controller instantiates under itself —
// the ground, the sandy paths that trace the oil chain (starting pile → oil changer → goal tank,
// and the jack's pile → changer), the hedges that keep the character on the field, the starting
// pile of red oil, and the dressing beyond the hedges that tells the stages apart (a theme per
// template: meadow trees, an orchard, rocks and pines, flower beds, autumn woods).
#pragma once

#include <vector>

#include "content/idle/IdleFieldBuilder.h"
#include "engine/core/Prefab.h"

namespace content {

// One look of the field around the same facilities.
struct StageFieldTheme {
  const char* name;     // the template's name, "StageField <name>"
  engine::Vec4 ground;  // the grass
  engine::Vec4 path;    // the paths
  engine::Vec4 hedge;   // the hedges
  enum class Dressing { RoundTrees, Orchard, RocksAndPines, FlowerBeds, AutumnWoods } dressing;
};

// The five looks, in stage order (stage 6 and later reuse the last).
const std::vector<StageFieldTheme>& StageFieldThemes();

// One template per theme, for IdleGameRegistry::stageFieldPrefabs.
std::vector<engine::PrefabRef> StageFieldPrefabs(const IdleFieldLayout& layout = {});

// The template of one theme.
engine::PrefabRef StageFieldPrefab(const IdleFieldLayout& layout, const StageFieldTheme& theme);

}  // namespace content
