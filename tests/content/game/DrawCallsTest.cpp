// What the idle field costs to draw: the start panel's view of a fresh game, drawn frame by
// frame as a player sees it, stays within 30 draw calls once its still scenery has settled.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

TEST(DrawCalls, TheIdleFieldAtItsStartPanelTakesAtMostThirtyDrawCalls) {
  testing_support::SandboxDriver d(nullptr, false);
  auto& renderer = *d.scene.Get<engine::render::Renderer>();
  for (int i = 0; i < 45; ++i) {
    d.Frames(1);
    renderer.BuildDrawList(540, 960);
  }
  const auto& stats = renderer.stats();
  EXPECT_LE(stats.drawCalls, 30);
  EXPECT_GT(stats.instances, 50) << "the field is drawn";
}

}  // namespace
