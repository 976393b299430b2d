// The run props as built: the wall hidden, the label hidden, the counter on the gauge.
#include "content/run/RunPropsBuilder.h"

#include <gtest/gtest.h>

#include "content/common/GameSystems.h"
#include "content/run/RunPanelsBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "rungame/FuelCounter.h"
#include "rungame/HighScoreWall.h"
#include "ui/FuelPanel.h"
#include "ui/JumpScoreCanvas.h"

namespace {

TEST(RunPropsBuilderTest, TheWallAndTheLabelStartHiddenAndTheCounterFeedsTheGauge) {
  engine::Scene scene;
  scene.Emplace<engine::Screen>();
  content::InstallGameSystems(scene);
  content::RunPanels panels;
  content::RunProps props;
  // The panels come first because the props are handed the fuel panel that their counter will
  // feed.
  scene.Load("run", [&](engine::Scene& s) {
    panels = content::BuildRunPanels(s);
    props = content::BuildRunProps(s.CreateGameObject("Field"), panels.fuelPanel);
  });
  scene.Step(1.0f / 30.0f);
  EXPECT_FALSE(props.highScoreWall->IsActive());
  // Without this check an empty list would let the loop below pass without looking at anything.
  ASSERT_FALSE(props.highScoreWall->wallGraphics.empty());
  for (const auto& g : props.highScoreWall->wallGraphics)
    EXPECT_FALSE(g->gameObject().activeSelf());
  EXPECT_FALSE(props.jumpScoreCanvas->gameObject().activeSelf());
  // Filling with 2 and using 1.5 leaves 0.5, a quarter of the fill, and these values are exact in
  // binary. No frame is stepped before the check, so the counter has to pass its level to the
  // gauge within the call itself.
  props.fuelCounter->Fill(2.0f);
  props.fuelCounter->Use(1.5f);
  EXPECT_EQ(panels.fuelPanel->Rate(), 0.25f);
}

}  // namespace
