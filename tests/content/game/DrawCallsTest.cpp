// What the idle field costs to draw: the start panel's view of a fresh game, and the donut chain
// seen from its first factory, drawn frame by frame as a player sees them, stay within 30 draw
// calls once their still scenery has settled.
#include <gtest/gtest.h>

#include "content/donuts/DonutChainBuilder.h"
#include "engine/render/Renderer.h"
#include "sales/DonutChain.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

// Draws a frame at a time, as the window does, and returns the last frame's figures.
const engine::render::DrawStats& DrawFrames(testing_support::SandboxDriver& d, int frames) {
  auto& renderer = *d.scene.Get<engine::render::Renderer>();
  for (int i = 0; i < frames; ++i) {
    d.Frames(1);
    renderer.BuildDrawList(540, 960);
  }
  return renderer.stats();
}

TEST(DrawCalls, TheIdleFieldAtItsStartPanelTakesAtMostThirtyDrawCalls) {
  testing_support::SandboxDriver d(nullptr, false);
  const auto& stats = DrawFrames(d, 120);
  EXPECT_LE(stats.drawCalls, 30);
  EXPECT_GT(stats.instances, 50) << "the field is drawn";
}

TEST(DrawCalls, TheDonutChainSeenFromItsFirstFactoryTakesAtMostThirtyDrawCalls) {
  testing_support::SandboxDriver d;
  d.store().Save(false);
  ASSERT_FALSE(DonutChain::ActivateForDevelopment(d.scene));
  d.player = d.scene.FindObjectOfType<Player>();
  d.Frames(1);
  d.TapStartButton();
  ASSERT_TRUE(d.WalkTo({-5.5f, 0, -6.0f}));
  ASSERT_TRUE(d.WalkTo(content::DonutChainLayout{}.legacyFactory + engine::Vec3(2.0f, 0, -8.0f),
                       nullptr, 25.0f));
  // Standing there for four seconds: what last moved (the carried canisters, the tree and its
  // fruit) has kept still long enough to settle.
  const auto& stats = DrawFrames(d, 120);
  EXPECT_LE(stats.drawCalls, 30);
  EXPECT_GT(stats.instances, 100) << "the chain is drawn";
}

}  // namespace
