// The decoration switcher: the saved stage's scenery from the master data, and nothing else.
#include "stage/DecorationSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/src/support/StageDressingScene.h"

namespace {

using testing_support::StageDressingScene;

// Build runs in the scene's setup callback and makes four sets under one root. The order of the
// slot list is also the order of `objects`, so the index Shown() returns can be compared with the
// case table; reordering one means reordering the others.
struct Decorations {
  DecorationSwitcher* switcher = nullptr;
  std::vector<engine::GameObject*> objects;  // desert, forest, ocean, snow

  void Build(engine::Scene& s) {
    auto& root = s.CreateGameObject("Decoration");
    switcher = &root.AddComponent<DecorationSwitcher>();
    for (auto* slot : {&switcher->desert, &switcher->forest, &switcher->ocean, &switcher->snow}) {
      objects.push_back(&s.CreateGameObject("Set", &root.transform()));
      *slot = objects.back();
    }
  }
  int Shown() const { return testing_support::ShownIndex(objects); }
};

TEST(DecorationSwitcherTest, ShowsOnlyTheSceneryOfTheSavedStage) {
  const struct {
    int stageIndex;
    // Two stages can share a set: indices 0 and 4 both give forest. Index 9 lies past the five
    // stages and expects the same as the last one.
    int shown;  // 0 desert, 1 forest, 2 ocean, 3 snow
  } cases[] = {{0, 1}, {1, 3}, {2, 0}, {3, 2}, {4, 1}, {9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stageIndex);
    // Fresh for each case, because Build appends to `objects`: a second Build on the same instance
    // would put the new sets at indices 4 to 7.
    Decorations decorations;
    StageDressingScene scene(testing_support::kFiveStageBackgrounds, c.stageIndex,
                             [&](engine::Scene& s) { decorations.Build(s); });
    EXPECT_EQ(decorations.Shown(), c.shown);
  }
}

TEST(DecorationSwitcherTest, AStageWithoutADecorationIsOutOfRangeNamingDecorationOfStage) {
  engine::LogCapture log;
  Decorations decorations;
  // The empty list leaves even stage 0 without an entry. The log capture must exist before this
  // line, since the error is raised while the scene is constructed.
  StageDressingScene scene("[]", 0, [&](engine::Scene& s) { decorations.Build(s); });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(Parameter 'decorationOfStage')"));
  EXPECT_EQ(decorations.Shown(), -1);
}

}  // namespace
