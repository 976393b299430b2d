// Parts built through ShapeKit share what looks the same: one mesh per shape and parameters, one
// material per colour, while a part's own change of colour stays its own.
#include "content/common/PartLibrary.h"

#include <gtest/gtest.h>

#include "content/common/ShapeKit.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Adds parts under a root through the same call for each test and compares the mesh and material
// pointers their renderers hold, so sharing is checked by identity and not by equal content. The
// helper dereferences the renderer without a check, so it relies on AddPart giving the part one.
engine::MeshRenderer& Part(engine::GameObject& root, engine::Mesh mesh, const Vec4& color) {
  return *content::AddPart(root, "part", std::move(mesh), color, {})
              .GetComponent<engine::MeshRenderer>();
}

TEST(PartLibrary, PartsOfOneShapeAndColourShareTheirMeshAndMaterial) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("root");
  const Vec4 red(0.9f, 0.1f, 0.1f, 1.0f), blue(0.1f, 0.2f, 0.9f, 1.0f);
  auto& a = Part(root, engine::Shapes::Cylinder(0.3f, 0.8f, 16), red);
  auto& b = Part(root, engine::Shapes::Cylinder(0.3f, 0.8f, 16), red);
  auto& c = Part(root, engine::Shapes::Cylinder(0.3f, 0.9f, 16), blue);
  // Differs from a in its segment count alone, so the mesh must be new while the red material is
  // still the shared one.
  auto& d = Part(root, engine::Shapes::Cylinder(0.3f, 0.8f, 12), red);
  EXPECT_EQ(a.sharedMesh(), b.sharedMesh());
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
  EXPECT_NE(a.sharedMesh(), c.sharedMesh()) << "another height";
  EXPECT_NE(a.sharedMaterial(), c.sharedMaterial()) << "another colour";
  EXPECT_NE(a.sharedMesh(), d.sharedMesh()) << "other segments";
  EXPECT_EQ(a.sharedMaterial(), d.sharedMaterial());
}

TEST(PartLibrary, APartThatChangesItsColourLeavesTheOthersAsTheyWere) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("root");
  const Vec4 red(0.9f, 0.1f, 0.1f, 1.0f);
  auto& a = Part(root, engine::Shapes::Box(Vec3(1.0f)), red);
  auto& b = Part(root, engine::Shapes::Box(Vec3(1.0f)), red);
  // material() gives this renderer a material of its own to change, while sharedMaterial() on the
  // others still reads the common one.
  a.material().SetColor(Vec4(0, 1, 0, 1));
  EXPECT_EQ(b.sharedMaterial()->color(), red);
  // A part made later in the old colour still gets the shared red.
  auto& c = Part(root, engine::Shapes::Box(Vec3(1.0f)), red);
  EXPECT_EQ(c.sharedMaterial(), b.sharedMaterial());
  EXPECT_EQ(c.sharedMaterial()->color(), red);
}

TEST(PartLibrary, AMeshNoPartHoldsAnyMoreIsFreed) {
  // Held weakly, so the test itself does not keep the mesh alive.
  std::weak_ptr<engine::Mesh> held;
  {
    // The scene owns the part; leaving this block destroys both, and with them the last strong
    // reference to the mesh.
    engine::Scene scene;
    auto& root = scene.CreateGameObject("root");
    held = Part(root, engine::Shapes::Sphere(0.37f, 9, 7), Vec4(1.0f)).sharedMesh();
    // Shows the mesh was alive while its part existed; otherwise the final check would pass for a
    // mesh that was never kept.
    ASSERT_FALSE(held.expired());
  }
  EXPECT_TRUE(held.expired());
}

}  // namespace
