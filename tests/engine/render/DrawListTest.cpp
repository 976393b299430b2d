// Building the draw list without GL: batching, culling, passes, shadows and quality levels.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Fills a small scene with mesh renderers or particle systems, asks the renderer for a draw list,
// and compares its batches, instances, shadows and statistics with counts worked out by hand. No
// GL context is needed, because the list is plain data. The fixture's camera sits at (0, 12, -20)
// looking at the origin, so larger z means farther away. A test adds items first and builds
// afterwards, since the list describes the scene at the moment of the build. One test uses a scene
// of its own to have no camera, and the last goes through Render itself.
class DrawListTest : public testing::Test {
 protected:
  DrawListTest() {
    auto& cam = scene.CreateGameObject("camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition(Vec3(0, 12, -20));
    cam.transform().LookAt(Vec3(0, 0, 0));
  }
  engine::MeshRenderer& Add(const std::shared_ptr<engine::Mesh>& mesh,
                            const std::shared_ptr<engine::Material>& mat, Vec3 at,
                            bool shadow = false) {
    auto& go = scene.CreateGameObject("item");
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<engine::MeshRenderer>(mesh, mat);
    r.SetCastShadows(shadow);
    return r;
  }
  const engine::render::DrawList& Build() { return renderer.BuildDrawList(540, 960); }

  engine::Scene scene;
  // The scene owns the renderer and this is a reference to it. Its initialiser uses the scene, so
  // it has to stay declared below it.
  engine::render::Renderer& renderer = scene.Emplace<engine::render::Renderer>(scene);
  std::shared_ptr<engine::Mesh> canister =
      std::make_shared<engine::Mesh>(engine::Shapes::Cylinder(0.3f, 0.8f));
  std::shared_ptr<engine::Material> red = engine::Material::Create(Vec4(1, 0, 0, 1));
  std::shared_ptr<engine::Material> yellow = engine::Material::Create(Vec4(1, 1, 0, 1));
};

TEST_F(DrawListTest, TwoHundredCanistersOfTwoColoursCostTwoBatches) {
  // Odd and even items alternate in colour, 100 of each, on a grid of 20 by 10 that runs from x -5
  // to 4.5 and z -2 to 2.5. All of it has to be in view, or the 200 below would not hold.
  for (int i = 0; i < 200; ++i)
    Add(canister, i % 2 ? red : yellow,
        Vec3(float(i % 20) * 0.5f - 5.0f, 0.4f, float(i / 20) * 0.5f - 2.0f), true);
  const auto& list = Build();
  EXPECT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.instances.size(), 200u);
  EXPECT_EQ(list.shadows.size(), 200u);
  // Sky, two instanced batches, one draw for every shadow.
  EXPECT_EQ(list.stats.drawCalls, 4);
  // 200 canisters and 200 shadows; the sky adds a draw call but no instance.
  EXPECT_EQ(list.stats.instances, 400);
  EXPECT_EQ(list.opaque[0].count + list.opaque[1].count, 200u);
}

TEST_F(DrawListTest, OpaqueBatchesFollowTheOrderTheMaterialsWereMadeNotTheirAddresses) {
  // The later material takes the block the heap just freed, below the earlier one's address.
  auto placeholder = std::make_shared<engine::Material>();
  auto first = engine::Material::Create(Vec4(0, 1, 0, 1));
  placeholder.reset();
  auto second = engine::Material::Create(Vec4(0, 0, 1, 1));
  ASSERT_LT(first->creationOrder(), second->creationOrder());
  // The later material is added first, so a list in order of adding would fail the checks below.
  Add(canister, second, Vec3(1, 0, 0));
  Add(canister, first, Vec3(-1, 0, 0));
  const auto& list = Build();
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.opaque[0].material, first);
  EXPECT_EQ(list.opaque[1].material, second);
  // Copying takes a new place in the order instead of the source's, so two materials never tie.
  const engine::Material copy(*first);
  EXPECT_GT(copy.creationOrder(), second->creationOrder()) << "a copy is a new material";
}

TEST_F(DrawListTest, OnlyVisibleEnabledRenderersOfActiveObjectsAreDrawn) {
  Add(canister, red, Vec3(0));
  Add(canister, red, Vec3(0, 0, -100));  // behind the camera
  Add(canister, red, Vec3(1, 0, 0)).SetEnabled(false);
  Add(canister, red, Vec3(-1, 0, 0)).gameObject().SetActive(false);
  const auto& list = Build();
  EXPECT_EQ(list.instances.size(), 1u);
  // Of the four items one is drawn and one is culled. The disabled renderer and the inactive
  // object are skipped without being counted as culled.
  EXPECT_EQ(list.stats.culled, 1);
}

TEST_F(DrawListTest, TransparentObjectsComeAfterOpaqueOnesFarthestFirst) {
  auto glass = engine::Material::Create(Vec4(0, 0, 1, 1));
  // Opacity below one is enough to move a material to the transparent pass; nearGlass gets there
  // by its flag, with its opacity left alone.
  glass->SetOpacity(0.5f);
  auto nearGlass = engine::Material::Create(Vec4(0, 1, 0, 1));
  nearGlass->SetTransparent(true);
  // Added farthest, middle, nearest: about 27.7 from the camera for z = 5 against 19.2 for z = -5.
  Add(canister, glass, Vec3(0, 0, 5));
  Add(canister, red, Vec3(0));
  Add(canister, nearGlass, Vec3(0, 0, -5));
  auto faded = engine::Material::Create();
  faded->SetOpacity(0.0f);
  Add(canister, faded, Vec3(1, 0, 0));  // invisible: not drawn at all
  const auto& list = Build();
  ASSERT_EQ(list.opaque.size(), 1u);
  ASSERT_EQ(list.transparent.size(), 2u);
  EXPECT_EQ(list.transparent[0].material, glass);
  EXPECT_EQ(list.transparent[1].material, nearGlass);
  // A batch holds no instances itself: first is an index into the array that both passes share.
  // The opacity reaches the instance as its colour's alpha.
  EXPECT_FLOAT_EQ(list.instances[list.transparent[0].first].color.a, 0.5f);
}

TEST_F(DrawListTest, LowestQualityDropsShadowsAndLowersTheRenderScale) {
  Add(canister, red, Vec3(0, 0.4f, 0), true);
  // Levels count up from 0, the lowest, so the highest is the count less one.
  scene.time().SetQualityLevel(scene.time().qualityLevelCount() - 1);
  EXPECT_EQ(Build().shadows.size(), 1u);
  EXPECT_FLOAT_EQ(Build().renderScale, 1.0f);
  scene.time().SetQualityLevel(0);
  EXPECT_TRUE(Build().shadows.empty());
  EXPECT_LT(Build().renderScale, 1.0f);
}

TEST_F(DrawListTest, ParticlesOfEverySystemShareOneDraw) {
  for (int i = 0; i < 2; ++i) {
    auto& ps = scene.CreateGameObject("fx").AddComponent<engine::ParticleSystem>();
    ps.emission().rateOverTime = 0.0f;
    ps.emission().bursts = {{0.0f, 5, 1, 0.1f}};
  }
  // Bursts are emitted while the scene steps; a list built before this would hold no particles.
  // Two systems of five give the ten below.
  scene.Step(0.05f);
  const auto& list = Build();
  EXPECT_EQ(list.particles.size(), 10u);
  EXPECT_EQ(list.stats.drawCalls, 2);  // sky and particles
}

TEST_F(DrawListTest, NoCameraDrawsNothing) {
  // The fixture's scene already has a camera, so an empty one is needed here.
  engine::Scene empty;
  engine::render::Renderer r(empty);
  const auto& list = r.BuildDrawList(540, 960);
  EXPECT_FALSE(list.hasCamera);
  EXPECT_EQ(list.stats.drawCalls, 0);
}

TEST_F(DrawListTest, RenderWithoutAContextDoesNothingAndWarnsOnce) {
  Add(canister, red, Vec3(0));
  engine::LogCapture cap;
  renderer.Render(540, 960);
  renderer.Render(540, 960);
  EXPECT_FALSE(renderer.gpuReady());
  // The list is built and counted even with nothing to draw it on, and the second Render replaces
  // the first one's count instead of adding to it.
  EXPECT_EQ(renderer.stats().instances, 1);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "no OpenGL ES context"));
  EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
