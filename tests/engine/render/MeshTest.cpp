// Procedural shapes: bounds, winding, normals; mesh edits that must be refused.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;
namespace Shapes = engine::Shapes;

// Builds meshes from the procedural shapes or from hand-written arrays and checks what the rest of
// the engine relies on: true bounds, outward winding, arrays of equal length and indices in range.
// The parameterised test puts a table of shapes through the same geometric checks. The tests after
// it edit meshes and look at what a change does to bounds, revision and earlier copies. The last
// one follows a mesh through upload, where its arrays go but its counts and bounds remain, and
// then fills it again.
struct ShapeCase {
  const char* name;
  // A function and not a mesh, so the shape is built inside the test that checks it and not while
  // the tests are being registered.
  std::function<Mesh()> make;
  Vec3 size;  // expected bounds size, centred on the origin
};

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, BoundsWindingAndNormals) {
  const ShapeCase& c = GetParam();
  const Mesh mesh = c.make();
  ASSERT_GT(mesh.triangleCount(), 0u);
  // Size alone would pass a shape that is shifted, so the centre is checked too. A flat shape has
  // size 0 on one axis.
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(mesh.bounds().size()[a], c.size[a], 1e-3f) << c.name << " axis " << a;
    EXPECT_NEAR(mesh.bounds().center[a], 0.0f, 1e-3f) << c.name << " axis " << a;
  }
  ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
  ASSERT_EQ(mesh.colors32().size(), mesh.vertices().size());
  ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
  ASSERT_EQ(mesh.tangents().size(), mesh.vertices().size());
  // Every triangle faces the way its vertex normals point (the renderer culls back faces).
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto tris = mesh.triangles();
  for (std::size_t i = 0; i < tris.size(); i += 3) {
    // The cross product of two edges points to the side from which the corners run
    // counter-clockwise. A triangle with no area gives a zero vector and fails the strict
    // comparison below.
    const Vec3 face = glm::cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
    // Left unnormalised, as just the sign of the dot product matters. Summing the three corners
    // lets a curved surface pass although no single normal equals the face's.
    const Vec3 normal = n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]];
    ASSERT_GT(glm::dot(face, normal), 0.0f) << c.name << " triangle " << i / 3;
  }
  for (const Vec3& normal : n)
    ASSERT_NEAR(glm::length(normal), 1.0f, 1e-3f) << c.name;
}

// Sizes follow from the arguments. The torus, ring radius 1 and tube radius 0.25, is 2 * (1 +
// 0.25) = 2.5 across and 2 * 0.25 = 0.5 high; the capsule's height of 3 includes its round ends.
// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    testing::Values(
        ShapeCase{"box", [] { return Shapes::Box(Vec3(1, 2, 3)); }, Vec3(1, 2, 3)},
        ShapeCase{"roundedBox", [] { return Shapes::RoundedBox(Vec3(2, 1, 1), 0.2f, 3); },
                  Vec3(2, 1, 1)},
        ShapeCase{"cylinder", [] { return Shapes::Cylinder(0.5f, 2.0f, 16); }, Vec3(1, 2, 1)},
        ShapeCase{"sphere", [] { return Shapes::Sphere(1.0f, 16, 12); }, Vec3(2, 2, 2)},
        ShapeCase{"capsule", [] { return Shapes::Capsule(0.5f, 3.0f, 16, 6); }, Vec3(1, 3, 1)},
        ShapeCase{"cone", [] { return Shapes::Cone(1.0f, 2.0f, 16); }, Vec3(2, 2, 2)},
        ShapeCase{"torus", [] { return Shapes::Torus(1.0f, 0.25f, 24, 8); },
                  Vec3(2.5f, 0.5f, 2.5f)},
        ShapeCase{"plane", [] { return Shapes::Plane(4.0f, 6.0f, 2); }, Vec3(4, 0, 6)},
        ShapeCase{"quad", [] { return Shapes::Quad(); }, Vec3(1, 1, 0)}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(MeshTest, RejectsIndicesPastTheVerticesAndPartialTriangles) {
  Mesh mesh;
  // Three vertices make 0 to 2 the valid indices, so the 3 below is the first one past the end.
  mesh.SetVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)});
  EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(mesh.SetTriangles({0, 1}), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(mesh.GetTriangles(1), engine::ArgumentOutOfRangeException);
  // Naming sub-mesh 1 creates it, and sub-mesh 0 counts as well though it is empty. The single
  // triangle in the total also shows that the refused calls left nothing behind.
  mesh.SetTriangles({0, 1, 2}, 1);
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_EQ(mesh.triangleCount(), 1u);
}

TEST(MeshTest, RecalculateNormalsSmoothsSharedVerticesAndEditsBumpTheRevision) {
  // Two triangles folded along the x axis share two vertices.
  Mesh mesh;
  mesh.SetVertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)});
  // The order of the corners decides the facing: 0, 2, 1 gives +y for the floor and 0, 1, 3 gives
  // +z for the wall. Both have the same area, so weighting by area would not change the average:
  // (0, 1, 1) normalised is 0.70711 in y and z.
  mesh.SetTriangles({0, 2, 1, 0, 1, 3});
  // Read after the vertices and triangles are set, so the rise below comes from the normals alone.
  const auto before = mesh.revision();
  mesh.RecalculateNormals();
  EXPECT_GT(mesh.revision(), before);
  EXPECT_NEAR(mesh.normals()[2].y, 1.0f, 1e-5f);  // only on the floor
  EXPECT_NEAR(mesh.normals()[3].z, 1.0f, 1e-5f);  // only on the wall
  for (int shared : {0, 1}) {                     // half way between both faces
    EXPECT_NEAR(mesh.normals()[shared].y, 0.70711f, 1e-4f);
    EXPECT_NEAR(mesh.normals()[shared].z, 0.70711f, 1e-4f);
  }
}

TEST(MeshTest, AppendKeepsArraysParallelAndOffsetsIndices) {
  Mesh a = Shapes::Box();
  const Mesh b = Shapes::Box();
  // The matrix moves the appended copy only. A box has 24 vertices and 12 triangles, four vertices
  // to a face, hence 48 and 24; its right side goes from 0.5 to 2.5.
  a.Append(b, glm::translate(engine::Mat4(1.0f), Vec3(2, 0, 0)));
  EXPECT_EQ(a.vertexCount(), 48);
  EXPECT_EQ(a.normals().size(), 48u);
  EXPECT_EQ(a.triangleCount(), 24u);
  EXPECT_NEAR(a.bounds().min().x, -0.5f, 1e-5f);
  EXPECT_NEAR(a.bounds().max().x, 2.5f, 1e-5f);
}

TEST(MeshTest, AppendVerticesAddsAfterWhatItHoldsAndLeavesACopyAsItWas) {
  Mesh grown("grown");
  const std::vector<engine::Vec2> uv(3, engine::Vec2(0.0f));
  // The lists run parallel, one normal, uv and colour for each position. The normals have length 2
  // here and 3 below, to show that they are stored untouched.
  grown.AppendVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, std::vector<Vec3>(3, Vec3(0, 0, 2)),
                       uv, std::vector<engine::Vec4>(3, engine::Vec4(1, 0, 0, 1)), {0, 1, 2});
  const Mesh before = grown;
  grown.AppendVertices({Vec3(4, 0, 0), Vec3(5, 0, 0), Vec3(4, 0, -3)},
                       std::vector<Vec3>(3, Vec3(0, 3, 0)), uv,
                       std::vector<engine::Vec4>(3, engine::Vec4(0, 0, 1, 1)), {0, 2, 1});
  EXPECT_EQ(grown.vertexCount(), 6);
  // Indices are given relative to the vertices that come with them. The second block starts at
  // vertex 3, so 0, 2, 1 is stored as 3, 5, 4.
  EXPECT_EQ(grown.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 3, 5, 4}));
  EXPECT_EQ(grown.normals()[4], Vec3(0, 3, 0)) << "as given, not normalised";
  EXPECT_EQ(grown.colors()[3], engine::Vec4(0, 0, 1, 1));
  EXPECT_EQ(grown.bounds().min(), Vec3(0, 0, -3));
  EXPECT_EQ(grown.bounds().max(), Vec3(5, 1, 0));
  EXPECT_EQ(before.vertexCount(), 3);
  EXPECT_EQ(before.bounds().max(), Vec3(1, 1, 0));
  // Index 1 exists in the mesh, which holds six vertices, but not in the single vertex passed in.
  // The range check is against the new block.
  EXPECT_THROW(
      grown.AppendVertices({Vec3(0)}, {Vec3(0)}, {engine::Vec2(0)}, {engine::Vec4(1)}, {0, 0, 1}),
      engine::ArgumentOutOfRangeException);
}

TEST(MeshTest, ACopyIsItsOwnMeshOnceEitherChanges) {
  Mesh original = Shapes::Box(Vec3(2.0f));
  Mesh copy = original;
  copy.SetColor(engine::Vec4(0, 0, 0, 1));
  copy.SetVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)});
  EXPECT_EQ(original.vertexCount(), 24);
  EXPECT_NE(original.colors32().front().r, copy.colors32().front().r);
  EXPECT_EQ(original.bounds().size(), Vec3(2.0f));
  // The source grows with the target here, so the append must read just the 24 vertices present at
  // the start.
  original.Append(original);  // reading itself while it grows
  EXPECT_EQ(original.vertexCount(), 48);
  EXPECT_EQ(copy.vertexCount(), 3);
}

TEST(MeshTest, AShapeAskedForTwiceIsTheSameGeometryAndNotTheSameMesh) {
  Mesh first = Shapes::RoundedBox(Vec3(1, 2, 3), 0.25f, 3);
  const Mesh second = Shapes::RoundedBox(Vec3(1, 2, 3), 0.25f, 3);
  EXPECT_EQ(first.vertices(), second.vertices());
  EXPECT_EQ(first.tangents(), second.tangents());
  EXPECT_EQ(first.triangles(), second.triangles());
  // Emptying one result must not reach into what a later call with the same arguments returns.
  first.SetVertices({});
  EXPECT_EQ(Shapes::RoundedBox(Vec3(1, 2, 3), 0.25f, 3).vertices(), second.vertices());
  // A different last argument has to give different geometry, even right after calls that match in
  // everything else.
  EXPECT_NE(Shapes::RoundedBox(Vec3(1, 2, 3), 0.25f, 4).vertexCount(), second.vertexCount());
}

TEST(MeshTest, AMeshMarkedSoFreesItsArraysOnUploadAndKeepsItsCountsAndBounds) {
  Mesh kept = Shapes::Box(Vec3(2.0f));
  kept.Uploaded();
  EXPECT_EQ(kept.vertices().size(), 24u) << "not marked: its arrays stay";

  Mesh drawn = Shapes::Box(Vec3(2.0f));
  drawn.SetFreedOnUpload(true);
  const Mesh copy = drawn;
  // Taken after marking, so that the comparison below covers nothing but the upload.
  const std::uint64_t revision = drawn.revision();
  drawn.Uploaded();
  EXPECT_TRUE(drawn.freed());
  EXPECT_TRUE(drawn.vertices().empty());
  EXPECT_TRUE(drawn.GetTriangles(0).empty());
  EXPECT_EQ(drawn.vertexCount(), 24);
  EXPECT_EQ(drawn.subMeshCount(), 1);
  EXPECT_EQ(drawn.TriangleCount(0), 12u);
  EXPECT_EQ(drawn.triangleCount(), 12u);
  EXPECT_EQ(drawn.bounds().size(), Vec3(2.0f));
  EXPECT_EQ(drawn.revision(), revision) << "what it draws is unchanged";
  EXPECT_EQ(copy.vertices().size(), 24u) << "a copy made before keeps its arrays";
  // The index list is empty, so no index can be out of range: the refusal comes from the missing
  // arrays, which leave nothing to append to.
  EXPECT_THROW(drawn.AppendVertices({Vec3(0)}, {Vec3(0)}, {engine::Vec2(0)}, {engine::Vec4(1)}, {}),
               engine::InvalidOperationException);

  // Set again, it holds only what it was given.
  drawn.SetVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)});
  // New vertices and triangles replace the old counts instead of adding to the remembered 24 and
  // 12, and the revision rises because the geometry is different now.
  drawn.SetTriangles({0, 1, 2});
  EXPECT_FALSE(drawn.freed());
  EXPECT_EQ(drawn.vertexCount(), 3);
  EXPECT_EQ(drawn.triangleCount(), 1u);
  EXPECT_GT(drawn.revision(), revision);
}

}  // namespace
