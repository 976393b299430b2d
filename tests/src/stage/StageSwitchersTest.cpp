// The two stage switchers, the ground and the decoration, in one table: each shows only the
// saved stage's choice from the master data (the last stage's beyond the table), and a stage the
// table lacks is out of range naming the switcher's own parameter, with nothing shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "stage/DecorationSwitcher.h"
#include "stage/GroundSwitcher.h"
#include "tests/src/support/StageDressingScene.h"

namespace {

using testing_support::StageDressingScene;

// One switcher under a root, with an object per slot in the switcher's order.
struct Switcher {
  std::vector<engine::GameObject*> objects;  // the slots' objects

  template <typename T, typename... Slots>
  void Build(engine::Scene& s, Slots... slots) {
    auto& root = s.CreateGameObject("Switcher");
    auto& switcher = root.AddComponent<T>();
    for (engine::Ref<engine::GameObject> T::*slot : {slots...}) {
      objects.push_back(&s.CreateGameObject("Slot", &root.transform()));
      switcher.*slot = objects.back();
    }
  }
  int Shown() const { return testing_support::ShownIndex(objects); }
};

// Builds one kind of switcher into the scene.
using Builder = std::function<void(Switcher&, engine::Scene&)>;

// Slots: yellow-green, light blue, orange-pink, mint, pink.
void Grounds(Switcher& w, engine::Scene& s) {
  w.Build<GroundSwitcher>(s, &GroundSwitcher::yellowGreen, &GroundSwitcher::lightBlue,
                          &GroundSwitcher::orangePink, &GroundSwitcher::mint,
                          &GroundSwitcher::pink);
}
// Slots: desert, forest, ocean, snow.
void Decorations(Switcher& w, engine::Scene& s) {
  w.Build<DecorationSwitcher>(s, &DecorationSwitcher::desert, &DecorationSwitcher::forest,
                              &DecorationSwitcher::ocean, &DecorationSwitcher::snow);
}

struct Row {
  const char* name;                                                  // the switcher
  Builder build;                                                     // makes it
  int stageIndex;                                                    // the saved stage
  int shown;                                                         // the slot shown; -1: none
  std::string backgrounds = testing_support::kFiveStageBackgrounds;  // the master table
  const char* error = nullptr;                                       // the error logged, if any
};

TEST(StageSwitchers, ShowOnlyTheSavedStagesChoiceOrNothingWhenTheTableLacksIt) {
  const Row rows[] = {
      {"ground", Grounds, 0, 0},
      {"ground", Grounds, 1, 1},
      {"ground", Grounds, 2, 2},
      {"ground", Grounds, 3, 3},
      {"ground", Grounds, 4, 4},
      {"ground", Grounds, 12, 4},  // past the table: its last stage
      {"ground", Grounds, 0, -1, "[]", "(Parameter 'groundOfStage')"},
      {"decoration", Decorations, 0, 1},  // forest
      {"decoration", Decorations, 1, 3},  // snow
      {"decoration", Decorations, 2, 0},  // desert
      {"decoration", Decorations, 3, 2},  // ocean
      {"decoration", Decorations, 4, 1},  // forest
      {"decoration", Decorations, 9, 1},  // past the table: its last stage
      {"decoration", Decorations, 0, -1, "[]", "(Parameter 'decorationOfStage')"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " of stage index " + std::to_string(row.stageIndex) +
                 (row.error ? " without a table" : ""));
    engine::LogCapture log;
    Switcher switcher;
    StageDressingScene scene(row.backgrounds, row.stageIndex,
                             [&](engine::Scene& s) { row.build(switcher, s); });
    EXPECT_EQ(switcher.Shown(), row.shown);
    if (row.error)
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.error));
    else
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
