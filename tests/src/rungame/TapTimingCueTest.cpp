// The tap timing cue on the runner's clock (RunField: a 0.8 s hop, a 0.2 s Perfect window): hidden
// until 1.5 s before the hop lands, then a ring closing in on the landing spot, one spot wide at
// the Perfect moment and lit in the Perfect window; past that window only the spot; after the tap
// nothing.
#include "rungame/TapTimingCue.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "tests/src/support/RunField.h"

namespace {

using testing_support::RunField;

struct CueField {
  CueField() {
    auto& root = f.scene.CreateGameObject("TapTimingCue");
    cue = &root.AddComponent<RunGame::TapTimingCue>();
    auto part = [&](const char* name) {
      auto& object = f.scene.CreateGameObject(name, &root.transform());
      object.SetActive(false);
      return &object.AddComponent<engine::MeshRenderer>(
          std::make_shared<engine::Mesh>(engine::Shapes::Cylinder()),
          engine::Material::Create(engine::Vec4(1.0f)));
    };
    cue->spot = part("Spot");
    cue->ring = part("Ring");
    cue->runner = f.runner;
    cue->leadSeconds = 1.5f;
    cue->startScale = 4.0f;
    cue->closingColor = {1, 1, 1, 1};
    cue->perfectColor = {1, 0.8f, 0, 1};
    f.Start();
  }
  bool RingShown() const { return cue->ring->gameObject().activeSelf(); }
  bool SpotShown() const { return cue->spot->gameObject().activeSelf(); }
  engine::Vec4 RingColor() const { return cue->ring->sharedMaterial()->color(); }
  float Clock() const { return f.runner->HopSeconds(); }

  RunField f;
  RunGame::TapTimingCue* cue = nullptr;
};

TEST(TapTimingCue, ClosesInOverTheLastSecondAndAHalfAndLightsForPerfect) {
  CueField c;
  ASSERT_TRUE(c.f.FramesUntil([&] { return c.Clock() >= -0.8f; }, 200));
  EXPECT_FALSE(c.RingShown()) << "1.6 s before the hop lands";
  EXPECT_FALSE(c.SpotShown());

  ASSERT_TRUE(c.f.FramesUntil([&] { return c.Clock() >= 0.05f; }, 200));
  ASSERT_TRUE(c.RingShown());
  EXPECT_TRUE(c.SpotShown());
  // 0.75 s to go of 1.5: halfway from four spots wide to one.
  EXPECT_NEAR(c.cue->ring->transform().localScale().x, 1.0f + 3.0f * (0.8f - c.Clock()) / 1.5f,
              1e-4f);
  EXPECT_NEAR(c.cue->ring->transform().localScale().x, 2.5f, 0.05f);
  EXPECT_EQ(c.cue->transform().position().z, 18.0f) << "the hop's end: 10 + 8";
  EXPECT_EQ(c.RingColor(), engine::Vec4(1, 1, 1, 1));

  ASSERT_TRUE(c.f.FramesUntil([&] { return c.Clock() >= 0.71f; }, 100));
  EXPECT_EQ(c.RingColor(), engine::Vec4(1, 0.8f, 0, 1)) << "the Perfect window opened at 0.7";
  ASSERT_TRUE(c.f.FramesUntil([&] { return c.Clock() >= 0.8f; }, 100));
  EXPECT_NEAR(c.cue->ring->transform().localScale().x, 1.0f, 1e-4f) << "touching the spot";
  EXPECT_TRUE(c.cue->RingLit());

  ASSERT_TRUE(c.f.FramesUntil([&] { return c.Clock() > 0.9f; }, 100));
  EXPECT_FALSE(c.RingShown()) << "the Perfect window has passed";
  EXPECT_TRUE(c.SpotShown()) << "the spot waits for the tap";
  c.f.Tap();
  c.f.Frames(1);
  EXPECT_FALSE(c.SpotShown());
  EXPECT_FALSE(c.RingShown());
}

}  // namespace
