// World bounds of renderers under transforms, and the own-material copy.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;

// Checks how a mesh renderer derives world bounds from its mesh and transform chain, when it takes
// a private copy of its material, and how the scene's render registry tracks it. The bounds cases
// place a box under a scaled parent and compare centre and extents axis by axis. The remaining
// tests change a parent, mesh, material or enabled state after the renderer exists and expect the
// next query to show it. Removal by destruction is checked after a scene step.
struct BoundsCase {
  const char* name;
  Vec3 parentScale;
  Vec3 position;
  // In degrees, applied to the child's local rotation.
  Vec3 euler;
  Vec3 scale;
  Vec3 center;   // expected world centre
  Vec3 extents;  // expected world extents
};

class RendererBoundsTest : public testing::TestWithParam<BoundsCase> {};

// A 1 x 2 x 4 box whose mesh is offset by (0, 1, 0) inside its object.
TEST_P(RendererBoundsTest, WorldBoundsFollowTheTransform) {
  const BoundsCase& c = GetParam();
  engine::Scene scene;
  auto& parent = scene.CreateGameObject("parent");
  parent.transform().SetLocalScale(c.parentScale);
  auto& go = scene.CreateGameObject("box", &parent.transform());
  auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(1, 2, 4)));
  // The offset is in the stored bounds, set by hand; the box itself is built around its own
  // origin. World bounds must therefore start from the mesh's bounds and not from its vertices.
  mesh->SetBounds({Vec3(0, 1, 0), Vec3(0.5f, 1, 2)});
  auto& r = go.AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create());
  // The transform is set after the renderer was added, so bounds fixed at creation would fail
  // here.
  go.transform().SetLocalPosition(c.position);
  go.transform().SetLocalEulerAngles(c.euler);
  go.transform().SetLocalScale(c.scale);
  const engine::Bounds b = r.bounds();
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(b.center[a], c.center[a], 1e-4f) << c.name << " axis " << a;
    EXPECT_NEAR(b.extents[a], c.extents[a], 1e-4f) << c.name << " axis " << a;
  }
}

// World extents enclose the turned box along the world axes. At 45 degrees about y, x and z both
// become (0.5 + 2) * 0.70711 = 1.76777. At 90 degrees about x, the centre offset moves from +y to
// +z and those two extents swap. A parent scale of 2 doubles the child's position, the centre
// offset and the extents: x = 1 * 2 = 2 and y = 1 * 2 = 2.
INSTANTIATE_TEST_SUITE_P(
    Transforms, RendererBoundsTest,
    testing::Values(BoundsCase{"identity", Vec3(1), Vec3(0), Vec3(0), Vec3(1), Vec3(0, 1, 0),
                               Vec3(0.5f, 1, 2)},
                    BoundsCase{"moved", Vec3(1), Vec3(3, 0, -2), Vec3(0), Vec3(1), Vec3(3, 1, -2),
                               Vec3(0.5f, 1, 2)},
                    BoundsCase{"turnedY90", Vec3(1), Vec3(0), Vec3(0, 90, 0), Vec3(1),
                               Vec3(0, 1, 0), Vec3(2, 1, 0.5f)},
                    BoundsCase{"turnedX90", Vec3(1), Vec3(0), Vec3(90, 0, 0), Vec3(1),
                               Vec3(0, 0, 1), Vec3(0.5f, 2, 1)},
                    BoundsCase{"scaled", Vec3(1), Vec3(0), Vec3(0), Vec3(2, 1, 0.5f), Vec3(0, 1, 0),
                               Vec3(1, 1, 1)},
                    BoundsCase{"turned45", Vec3(1), Vec3(0), Vec3(0, 45, 0), Vec3(1), Vec3(0, 1, 0),
                               Vec3(1.76777f, 1, 1.76777f)},
                    BoundsCase{"parentScaled", Vec3(2), Vec3(1, 0, 0), Vec3(0), Vec3(1),
                               Vec3(2, 2, 0), Vec3(1, 2, 4)}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

TEST(MeshRendererTest, BoundsFollowAMovingParentAndAnEditedMesh) {
  engine::Scene scene;
  auto& parent = scene.CreateGameObject("parent");
  auto& go = scene.CreateGameObject("box", &parent.transform());
  auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Box());
  auto& r = go.AddComponent<engine::MeshRenderer>(mesh, nullptr);
  EXPECT_NEAR(r.bounds().center.x, 0.0f, 1e-5f);
  parent.transform().SetPosition(Vec3(5, 0, 0));
  EXPECT_NEAR(r.bounds().center.x, 5.0f, 1e-5f);
  // Replacing the vertices also refreshes the mesh bounds: x spans 0 to 2, so the local centre 1
  // plus the parent's 5 gives 6.
  mesh->SetVertices({Vec3(0), Vec3(2, 2, 2)});
  EXPECT_NEAR(r.bounds().center.x, 6.0f, 1e-5f);
}

TEST(MeshRendererTest, OwnMaterialLeavesTheSharedOneAlone) {
  engine::Scene scene;
  auto shared = engine::Material::Create(engine::Vec4(1, 0, 0, 1));
  auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Box());
  auto& a = scene.CreateGameObject("a").AddComponent<engine::MeshRenderer>(mesh, shared);
  auto& b = scene.CreateGameObject("b").AddComponent<engine::MeshRenderer>(mesh, shared);
  // The first call to material() swaps in a private copy; the next line must get that same copy
  // back, or the value would be lost.
  a.material().SetFloat("_Dissolve", 0.5f);
  EXPECT_FLOAT_EQ(a.material().GetFloat("_Dissolve"), 0.5f);
  EXPECT_FALSE(shared->HasProperty("_Dissolve"));
  // Read through sharedMaterial(), because material() would give b a copy of its own.
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_NE(a.sharedMaterial(), shared);
  // Shared materials set again after a copy are copied again before they are changed.
  a.SetSharedMaterials({shared});
  a.material().SetFloat("_Dissolve", 0.25f);
  EXPECT_FALSE(shared->HasProperty("_Dissolve"));
}

TEST(MeshRendererTest, RegistryHoldsOnlyEnabledRenderersOfActiveObjects) {
  engine::Scene scene;
  auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Box());
  auto& go = scene.CreateGameObject("a");
  auto& r = go.AddComponent<engine::MeshRenderer>(mesh, nullptr);
  auto& registry = engine::RenderRegistry::Of(scene);
  EXPECT_EQ(registry.meshRenderers().size(), 1u);
  // Each switch is tested alone: the renderer's own flag here, its object's active state below.
  // Reactivating the object brings back the renderer, whose flag stayed on.
  r.SetEnabled(false);
  EXPECT_TRUE(registry.meshRenderers().empty());
  r.SetEnabled(true);
  go.SetActive(false);
  EXPECT_TRUE(registry.meshRenderers().empty());
  go.SetActive(true);
  EXPECT_EQ(registry.meshRenderers().size(), 1u);
  scene.Destroy(go);
  scene.Step(0.02f);
  EXPECT_TRUE(registry.meshRenderers().empty());
}

TEST(MeshRendererTest, RegistryKeepsTheEnableOrderWhenRenderersLeave) {
  engine::Scene scene;
  auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Box());
  std::vector<engine::MeshRenderer*> renderers;
  for (int i = 0; i < 5; ++i)
    renderers.push_back(
        &scene.CreateGameObject("r").AddComponent<engine::MeshRenderer>(mesh, nullptr));
  auto& registry = engine::RenderRegistry::Of(scene);
  // Traced: 0 1 2 3 4, then 0 2 3 4, then 0 2 4, and re-enabling 1 appends it. Filling a gap with
  // the last element would give 0 4 2 1 instead.
  renderers[1]->SetEnabled(false);
  renderers[3]->SetEnabled(false);
  renderers[1]->SetEnabled(true);
  EXPECT_EQ(registry.meshRenderers(), (std::vector<engine::MeshRenderer*>{
                                          renderers[0], renderers[2], renderers[4], renderers[1]}));
}

}  // namespace
