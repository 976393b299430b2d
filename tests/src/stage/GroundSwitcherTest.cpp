// The ground switcher: the saved stage's ground from the master data, and nothing else.
#include "stage/GroundSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/src/support/StageDressingScene.h"

namespace {

using testing_support::StageDressingScene;

// Five grounds under one root, each assigned to its slot on the switcher and pushed to `objects`
// in the same pass. That shared order gives the numbers in the case table their meaning, from 0
// for yellow-green to 4 for pink.
struct Grounds {
  GroundSwitcher* switcher = nullptr;
  std::vector<engine::GameObject*> objects;  // yellow-green, light blue, orange-pink, mint, pink

  void Build(engine::Scene& s) {
    auto& root = s.CreateGameObject("Ground");
    switcher = &root.AddComponent<GroundSwitcher>();
    for (auto* slot : {&switcher->yellowGreen, &switcher->lightBlue, &switcher->orangePink,
                       &switcher->mint, &switcher->pink}) {
      objects.push_back(&s.CreateGameObject("Colour", &root.transform()));
      *slot = objects.back();
    }
  }
  int Shown() const { return testing_support::ShownIndex(objects); }
};

TEST(GroundSwitcherTest, ShowsOnlyTheGroundOfTheSavedStage) {
  const struct {
    int stageIndex;
    // Index 12 pins down what happens past the end: the last of the five stages is used, giving 4.
    // Wrapping round would give 12 mod 5 = 2, the orange-pink ground.
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {12, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stageIndex);
    Grounds grounds;
    StageDressingScene scene(testing_support::kFiveStageBackgrounds, c.stageIndex,
                             [&](engine::Scene& s) { grounds.Build(s); });
    EXPECT_EQ(grounds.Shown(), c.shown);
  }
}

TEST(GroundSwitcherTest, AStageWithoutAGroundIsOutOfRangeNamingGroundOfStage) {
  engine::LogCapture log;
  Grounds grounds;
  StageDressingScene scene("[]", 0, [&](engine::Scene& s) { grounds.Build(s); });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(Parameter 'groundOfStage')"));
  // With no entry to choose from, no ground may stay visible, and ShownIndex reports that as -1.
  EXPECT_EQ(grounds.Shown(), -1);
}

}  // namespace
