// SmoothNormals: smoothing-angle normals on copies of the authored meshes, CopyMesh, restore.
#include "effects/SmoothNormals.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;

// The largest angle between a vertex normal and its own face's normal.
float MaxDeviation(const Mesh& m) {
  // Works in degrees. Each face normal is the normalized cross product of two edges, so the mesh
  // must have no triangle of zero area. A flat-shaded mesh gives about 0, and smoothing across an
  // edge raises the result.
  float worst = 0.0f;
  const auto& v = m.vertices();
  const auto tris = m.triangles();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vec3 face =
        glm::normalize(glm::cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]));
    for (size_t k = 0; k < 3; ++k)
      worst = std::max(worst, engine::math::Angle(m.normals()[tris[i + k]], face));
  }
  return worst;
}

TEST(SmoothNormalsRecalculate, EdgesSharperThanTheAngleStayHard) {
  // Each case owns its mesh by value, so recalculating one leaves the others alone.
  struct Case {
    const char* what;
    Mesh mesh;
    float angle;
    float minDeviation, maxDeviation;  // of vertex normals from their faces
  };
  // At a box corner three perpendicular faces average to the diagonal, about 54.7 degrees from
  // each of them, hence the range 40 to 60. The twelve sides of the cylinder stand 30 degrees
  // apart, under the limit of 45, so a shared normal leans 15 degrees from its side. The caps meet
  // the sides at 90 and stay hard.
  Case cases[] = {
      {"box edges (90) under 60: flat faces", engine::Shapes::Box(), 60.0f, 0.0f, 0.01f},
      {"box edges (90) under 100: rounded corners", engine::Shapes::Box(), 100.0f, 40.0f, 60.0f},
      {"cylinder: sides smooth, caps hard", engine::Shapes::Cylinder(0.5f, 1.0f, 12), 45.0f, 10.0f,
       20.0f},
  };
  for (Case& c : cases) {
    SmoothNormals::RecalculateNormals(c.mesh, c.angle);
    const float d = MaxDeviation(c.mesh);
    EXPECT_GE(d, c.minDeviation) << c.what;
    EXPECT_LE(d, c.maxDeviation) << c.what;
  }
}

TEST(SmoothNormalsCopyMesh, CopiesEveryArrayAndRejectsNull) {
  // The second UV set, the colour and the extra submesh are filled in so that a copy that skips
  // one of them differs from the source.
  Mesh source = engine::Shapes::Capsule();
  source.SetName("Authored");
  source.SetUV2(source.uv());
  source.SetColor({1, 0, 0, 1});
  source.SetSubMeshCount(2);
  source.SetTriangles({0, 1, 2}, 1);
  Mesh copy("Old");
  // The destination starts with a name and a vertex of its own, both of which must be replaced and
  // not added to.
  copy.SetVertices({Vec3(9.0f)});
  SmoothNormals::CopyMesh(&source, &copy);
  EXPECT_EQ(copy.name(), "Authored");
  EXPECT_EQ(copy.vertices(), source.vertices());
  EXPECT_EQ(copy.normals(), source.normals());
  EXPECT_EQ(copy.tangents(), source.tangents());
  EXPECT_EQ(copy.uv(), source.uv());
  EXPECT_EQ(copy.uv2(), source.uv2());
  EXPECT_EQ(copy.colors32(), source.colors32());
  ASSERT_EQ(copy.subMeshCount(), 2);
  EXPECT_EQ(copy.GetTriangles(0), source.GetTriangles(0));
  EXPECT_EQ(copy.GetTriangles(1), source.GetTriangles(1));

  // The parameter name shows which of the two pointers was refused.
  try {
    SmoothNormals::CopyMesh(nullptr, &copy);
    FAIL();
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "source");
  }
  try {
    SmoothNormals::CopyMesh(&source, nullptr);
    FAIL();
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "destination");
  }
}

TEST(SmoothNormalsComponent, SmoothsACopyResmoothsOnceOnChangeAndRestoresOnDestroy) {
  engine::Scene scene;
  auto authored = std::make_shared<Mesh>(engine::Shapes::Box());
  // Taken by value before any smoothing, as the reference for the untouched authored mesh.
  const std::vector<Vec3> authoredNormals = authored->normals();
  auto& root = scene.CreateGameObject("Model");
  auto& part = scene.CreateGameObject("Part", &root.transform());
  auto& renderer = part.AddComponent<engine::MeshRenderer>(authored, engine::Material::Create());
  auto& smooth = root.AddComponent<SmoothNormals>();  // Awake runs now: angle 60 keeps it flat

  // The renderer receives a copy even when the angle leaves the shape flat. Writing into the
  // authored mesh would affect each renderer that shares it.
  ASSERT_NE(renderer.sharedMesh(), authored);
  ASSERT_EQ(smooth.originalMeshes.size(), 1u);
  EXPECT_EQ(smooth.originalMeshes[0], authored);
  scene.Step(0.02f);
  // The revision is read after the first step, so it forms the baseline for changes caused by the
  // new angle alone.
  const auto revision = renderer.sharedMesh()->revision();
  // 120 lies above the box's 90-degree edges, so its corners turn round. The component has to
  // notice the changed field by itself in the next step.
  smooth.angle = 120.0f;
  scene.Step(0.02f);
  EXPECT_GT(MaxDeviation(*renderer.sharedMesh()), 40.0f);
  const auto resmoothed = renderer.sharedMesh()->revision();
  EXPECT_GT(resmoothed, revision);
  scene.Step(0.02f);
  EXPECT_EQ(renderer.sharedMesh()->revision(), resmoothed);  // once, not every frame
  EXPECT_EQ(authored->normals(), authoredNormals);           // the authored mesh is untouched

  scene.Destroy(root);
  scene.Step(0.02f);
  // The part was destroyed with the root; a renderer that outlives the component gets it back.
  auto& keep = scene.CreateGameObject("Kept");
  auto& keptRenderer =
      keep.AddComponent<engine::MeshRenderer>(authored, engine::Material::Create());
  auto& s2 = keep.AddComponent<SmoothNormals>();
  EXPECT_NE(keptRenderer.sharedMesh(), authored);
  // Only the component is destroyed. Its object and renderer live on, and the step below lets the
  // destruction take effect.
  scene.Destroy(s2);
  scene.Step(0.02f);
  // Compares the pointers: the authored mesh itself must be back, not an equal copy.
  EXPECT_EQ(keptRenderer.sharedMesh(), authored);
  EXPECT_EQ(authored->normals(), authoredNormals);
}

}  // namespace
