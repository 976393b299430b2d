// The stage dressing as built, on the shipped master data: one ground and one scenery per stage.
#include "content/run/StageDressingBuilder.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "stage/DecorationSwitcher.h"
#include "stage/GroundSwitcher.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"

namespace {

// Stores a stage index, builds the dressing inside a scene load, steps one frame and reads back
// which grounds and sceneries are active. The temporary preferences and the master data are in
// place before the build, so it runs on a fresh store and the shipped tables.
TEST(StageDressingBuilderTest, TheFourthStageShowsOnlyTheMintGroundAndTheOcean) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  MasterData::Load(engine::Resources(testing_support::ShippedResources()));
  // Indices count from zero, so 3 is the fourth stage.
  Store::PermanentStore::Instance().stageIndex = 3;  // "ミント", "海"
  content::StageDressing dressing;
  scene.Load("run", [&](engine::Scene& s) {
    dressing = content::BuildStageDressing(s.CreateGameObject("Field"));
  });
  scene.Step(0.1f);
  const GroundSwitcher& g = *dressing.ground;
  // activeSelf reads the object's own flag, whatever the state of its parents.
  EXPECT_TRUE(g.mint->activeSelf());
  for (const auto* other : {&g.yellowGreen, &g.lightBlue, &g.orangePink, &g.pink})
    EXPECT_FALSE((*other)->activeSelf());
  const DecorationSwitcher& d = *dressing.decoration;
  EXPECT_TRUE(d.ocean->activeSelf());
  for (const auto* other : {&d.desert, &d.forest, &d.snow})
    EXPECT_FALSE((*other)->activeSelf());
}

}  // namespace
