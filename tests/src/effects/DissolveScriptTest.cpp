// DissolveScript: the "_Dissolve" value over time on every renderer's own material.
#include "effects/DissolveScript.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"

namespace {

// Both parts are given the same material, so a script that wrote to the shared one instead of a
// copy for each renderer would be noticed.
struct Dissolve : ::testing::Test {
  Dissolve() {
    shared = engine::Material::Create();
    auto& root = scene.CreateGameObject("Effect");
    for (const char* part : {"Body", "Head"}) {
      auto& go = scene.CreateGameObject(part, &root.transform());
      renderers.push_back(&go.AddComponent<engine::MeshRenderer>(
          std::make_shared<engine::Mesh>(engine::Shapes::Box()), shared));
    }
    dissolve = &root.AddComponent<DissolveScript>();
    dissolve->startDissolveValue = 0.2f;
    dissolve->endDissolveValue = 1.0f;
    // The delay is the length of the dissolve, not a wait before it begins.
    dissolve->delay = 2.0f;
  }
  void Seconds(float s) {
    // Rounded to the nearest count, because a quotient such as 1.1 / 0.1 may fall just short of 11
    // and lose a step when cut off.
    for (int i = 0; i < int(std::lround(s / 0.1f)); ++i)
      scene.Step(0.1f);
  }
  float Value(int i) { return renderers[size_t(i)]->material().GetFloat("_Dissolve"); }

  engine::Scene scene;
  std::shared_ptr<engine::Material> shared;
  std::vector<engine::MeshRenderer*> renderers;
  DissolveScript* dissolve = nullptr;
};

TEST_F(Dissolve, StartSetsTheStartValueOnOwnMaterialsOnly) {
  scene.Step(0.1f);
  EXPECT_FLOAT_EQ(Value(0), 0.2f);
  EXPECT_FLOAT_EQ(Value(1), 0.2f);
  EXPECT_EQ(renderers[0]->material().shader(), engine::ShaderKind::Dissolve);
  EXPECT_FALSE(shared->HasProperty("_Dissolve"));  // the shared material is left alone
}

TEST_F(Dissolve, ReachesTheMidpointAtOneSecondOfTwoAndStopsAtTheEnd) {
  scene.Step(0.1f);
  dissolve->LaunchDissolve();
  EXPECT_TRUE(dissolve->action);
  Seconds(1.0f);
  // Halfway through the two seconds the value is 0.2 + (1.0 - 0.2) * 0.5 = 0.6.
  EXPECT_NEAR(Value(0), 0.6f, 1e-4f);
  EXPECT_NEAR(Value(1), 0.6f, 1e-4f);
  // The total of 2.1 s runs past the end on purpose: the value must stop at exactly 1.0.
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Value(0), 1.0f);
  EXPECT_FALSE(dissolve->action);
  // A value set by hand would be overwritten by the next frame if the script were still running.
  renderers[0]->material().SetFloat("_Dissolve", 0.5f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Value(0), 0.5f);  // no longer updated
}

TEST_F(Dissolve, ZeroDelayJumpsToTheEndAndTheParticlesPlay) {
  auto& sparks = scene.CreateGameObject("Sparks", &dissolve->transform());
  auto& ps = sparks.AddComponent<engine::ParticleSystem>();
  // With play on awake off, the emission seen later can only come from LaunchDissolve.
  ps.main().playOnAwake = false;
  dissolve->delay = 0.0f;
  scene.Step(0.1f);
  EXPECT_FALSE(ps.isEmitting());
  dissolve->LaunchDissolve();
  EXPECT_TRUE(ps.isEmitting());
  // Delay and elapsed time are both zero here, so a plain elapsed / delay would be 0 / 0. The end
  // value must come out all the same.
  scene.Step(0.0f);  // even a frame without time ends it cleanly
  EXPECT_FLOAT_EQ(Value(0), 1.0f);
  EXPECT_FALSE(dissolve->action);
}

}  // namespace
