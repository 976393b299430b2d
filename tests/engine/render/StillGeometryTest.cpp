// Still scenery merged by the draw list: parts that keep still are drawn as one mesh per shader,
// and a part that moves, changes colour or leaves is drawn on its own again from the next build.
#include "engine/render/StillGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;
using engine::Vec4;

class StillGeometryTest : public testing::Test {
 protected:
  StillGeometryTest() {
    auto& cam = scene.CreateGameObject("camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition(Vec3(4, 12, -20));
    cam.transform().LookAt(Vec3(4, 0, 0));
    // Four boxes of four sizes in two colours, in one ground square: four draws while they are
    // new.
    for (int i = 0; i < 4; ++i) {
      auto& go = scene.CreateGameObject("box");
      go.transform().SetPosition(Vec3(float(i) * 2.0f + 1.0f, 0.5f, 0));
      parts.push_back(&go.AddComponent<engine::MeshRenderer>(
          std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(1.0f + 0.1f * float(i)))),
          i % 2 ? red : blue));
    }
  }
  const engine::render::DrawList& Build(int times = 1) {
    for (int i = 1; i < times; ++i)
      renderer.BuildDrawList(540, 960);
    return renderer.BuildDrawList(540, 960);
  }
  std::size_t Batches() { return Build().opaque.size(); }
  // A small red box at (4, 0.5, 2), made after the others, inside their ground square.
  void AddLateBox() {
    auto& go = scene.CreateGameObject("late box");
    go.transform().SetPosition(Vec3(4, 0.5f, 2));
    go.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(0.5f))), red);
  }

  engine::Scene scene;
  engine::render::Renderer& renderer = scene.Emplace<engine::render::Renderer>(scene);
  std::shared_ptr<engine::Material> red = engine::Material::Create(Vec4(1, 0, 0, 1));
  std::shared_ptr<engine::Material> blue = engine::Material::Create(Vec4(0, 0, 1, 1));
  std::vector<engine::MeshRenderer*> parts;
};

TEST_F(StillGeometryTest, PartsThatKeepStillForThirtyBuildsAreDrawnAsOneMesh) {
  EXPECT_EQ(Build(30).opaque.size(), 4u) << "not settled yet";
  const auto& list = Build(2);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].count, 1u);
  EXPECT_EQ(list.opaque[0].mesh->vertexCount(), 4 * 24);
  EXPECT_EQ(list.stats.triangles, 1u + 4u * 12u) << "the sky and four boxes";
  // Each part keeps its colour, now in the merged vertices.
  EXPECT_EQ(list.opaque[0].mesh->colors()[0], Vec4(0, 0, 1, 1));
  EXPECT_EQ(list.opaque[0].mesh->colors()[24], Vec4(1, 0, 0, 1));
}

TEST_F(StillGeometryTest, APartThatSettlesLaterJoinsTheMergedMesh) {
  Build(32);
  AddLateBox();
  EXPECT_EQ(Build().opaque.size(), 2u) << "the merged four and the new box";
  const auto& list = Build(31);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].mesh->vertexCount(), 5 * 24);
  EXPECT_EQ(list.stats.triangles, 1u + 5u * 12u);
  EXPECT_EQ(list.opaque[0].mesh->vertices()[4 * 24], Vec3(4.25f, 0.25f, 1.75f))
      << "a corner of the new box, in world space";
}

TEST_F(StillGeometryTest, AMergedMeshHeldElsewhereStaysAsItWasWhenAPartJoins) {
  const std::shared_ptr<const engine::Mesh> held = Build(32).opaque.at(0).mesh;
  AddLateBox();
  const auto& list = Build(32);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].mesh->vertexCount(), 5 * 24);
  EXPECT_EQ(held->vertexCount(), 4 * 24);
}

// A fresh field for each case of a table.
struct Field : StillGeometryTest {
  void TestBody() override {}
  using StillGeometryTest::AddLateBox;
  using StillGeometryTest::Build;
  using StillGeometryTest::parts;
  using StillGeometryTest::red;
  using StillGeometryTest::scene;
};

// The merged mesh frees its arrays once the GPU has it (Uploaded, as the GPU cache calls it);
// what happens to the group afterwards must not need them.
TEST_F(StillGeometryTest, AGroupWhoseArraysWereFreedGrowsToWhatAppendingGives) {
  std::shared_ptr<const engine::Mesh> first = Build(32).opaque.at(0).mesh;
  EXPECT_TRUE(first->freedOnUpload());
  const std::vector<Vec3> vertices = first->vertices(), normals = first->normals();
  const std::vector<Vec4> colors = first->colors();
  const std::vector<std::uint32_t> indices = first->GetTriangles(0);
  first->Uploaded();
  const engine::Mesh* seen = first.get();
  first.reset();
  AddLateBox();
  const auto& list = Build(32);
  ASSERT_EQ(list.opaque.size(), 1u);
  const engine::Mesh& grown = *list.opaque[0].mesh;
  EXPECT_EQ(&grown, seen) << "made again in place";
  EXPECT_EQ(grown.vertexCount(), 5 * 24);
  EXPECT_EQ(list.stats.triangles, 1u + 5u * 12u);
  ASSERT_EQ(grown.vertices().size(), 5u * 24u);
  // The four boxes it held, exactly as they were, then the new one.
  EXPECT_TRUE(std::equal(vertices.begin(), vertices.end(), grown.vertices().begin()));
  EXPECT_TRUE(std::equal(normals.begin(), normals.end(), grown.normals().begin()));
  EXPECT_TRUE(std::equal(colors.begin(), colors.end(), grown.colors().begin()));
  EXPECT_TRUE(std::equal(indices.begin(), indices.end(), grown.GetTriangles(0).begin()));
  EXPECT_EQ(grown.GetTriangles(0).size(), 5u * 36u);
  EXPECT_EQ(grown.vertices()[4 * 24], Vec3(4.25f, 0.25f, 1.75f))
      << "a corner of the new box, in world space";
  EXPECT_EQ(grown.colors()[4 * 24], Vec4(1, 0, 0, 1));
  EXPECT_EQ(grown.bounds().max().z, 2.25f);
}

TEST_F(StillGeometryTest, AGroupWhoseArraysWereFreedFallsApartAndMergesAgainAsOneThatKeptThem) {
  struct Case {
    const char* name;
    std::function<void(Field&)> change;
    std::size_t drawnThen;  // batches in the next build
    int mergedAgain;        // vertices merged again once still (the three boxes left)
  };
  const Case cases[] = {
      {"a part moves", [](Field& t) { t.parts[2]->transform().SetPosition(Vec3(4, 3, 0)); }, 4u,
       3 * 24},
      {"a part is destroyed",
       [](Field& t) {
         t.scene.Destroy(t.parts[1]->gameObject());
         t.scene.Step(0.02f);
       },
       3u, 3 * 24},
      {"a part joins and another is destroyed in one build",
       [](Field& t) {
         t.AddLateBox();
         t.Build(31);  // it settles: the group is to grow at the next build
         t.scene.Destroy(t.parts[1]->gameObject());
         t.scene.Step(0.02f);
       },
       4u, 3 * 24},
  };
  // What a field draws once still again after the change, its uploaded merged mesh freed or not.
  auto mergedAfter = [](const Case& c, bool freed) {
    Field t;
    const auto& first = t.Build(32);
    if (freed) first.opaque.at(0).mesh->Uploaded();
    c.change(t);
    EXPECT_EQ(t.Build().opaque.size(), c.drawnThen);
    const auto& list = t.Build(32);
    std::vector<Vec3> vertices;
    for (const auto& b : list.opaque)
      if (b.mesh->name() == "still scenery") vertices = b.mesh->vertices();
    return vertices;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vec3> freed = mergedAfter(c, true);
    EXPECT_EQ(int(freed.size()), c.mergedAgain);
    EXPECT_EQ(freed, mergedAfter(c, false)) << "as a group that kept its arrays";
  }
}

TEST_F(StillGeometryTest, SettledPartsCastTheShadowsTheyCastBefore) {
  // A fifth box out of view at the side keeps the cell from lying wholly in view, so each
  // part in view finds its shadow in the cell's list.
  auto& aside = scene.CreateGameObject("aside");
  aside.transform().SetPosition(Vec3(15, 0.5f, 2));
  parts.push_back(&aside.AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(1.0f))), red));
  for (engine::MeshRenderer* part : parts)
    part->SetCastShadows(true);
  auto centres = [](const engine::render::DrawList& list) {
    std::vector<std::pair<float, float>> found;
    for (const auto& disc : list.shadows)
      found.emplace_back(disc.model[3].x, disc.model[3].z);
    std::sort(found.begin(), found.end());
    return found;
  };
  const auto before = centres(Build());
  ASSERT_EQ(before.size(), 4u) << "the box aside is out of view";
  EXPECT_EQ(before[0], std::make_pair(1.0f, 0.0f));
  const auto& list = Build(34);
  ASSERT_EQ(list.opaque.size(), 1u) << "merged";
  EXPECT_EQ(centres(list), before);
}

TEST_F(StillGeometryTest, APartThatMovesIsDrawnOnItsOwnFromTheNextBuildOn) {
  Build(32);
  ASSERT_EQ(Batches(), 1u);
  parts[2]->transform().SetPosition(Vec3(4, 3, 0));
  const auto& list = Build();
  ASSERT_EQ(list.opaque.size(), 4u);
  bool found = false;
  for (const auto& instance : list.instances)
    found = found || instance.model[3] == Vec4(4, 3, 0, 1);
  EXPECT_TRUE(found) << "the moved box is drawn where it went";
  // Still again, the other three merge again; the box that moved stays on its own.
  EXPECT_EQ(Build(32).opaque.size(), 2u);
}

TEST_F(StillGeometryTest, APartSwitchedOffOrDestroyedIsNoLongerDrawnInTheNextBuild) {
  Build(32);
  ASSERT_EQ(Batches(), 1u);
  parts[0]->gameObject().SetActive(false);
  EXPECT_EQ(Build().stats.triangles, 1u + 3u * 12u);
  Build(32);
  scene.Destroy(parts[1]->gameObject());
  scene.Step(0.02f);
  EXPECT_EQ(Build().stats.triangles, 1u + 2u * 12u);
}

TEST_F(StillGeometryTest, APartWhoseColourChangesIsDrawnInTheNewColourInTheNextBuild) {
  parts[3]->material();  // a material of its own, changed in place below
  Build(32);
  ASSERT_EQ(Batches(), 1u);
  parts[3]->material().SetColor(Vec4(0, 1, 0, 1));
  const auto& list = Build();
  ASSERT_EQ(list.opaque.size(), 4u);
  bool green = false;
  for (const auto& instance : list.instances)
    green = green || instance.color == Vec4(0, 1, 0, 1);
  EXPECT_TRUE(green);
}

TEST_F(StillGeometryTest, APartThatSettlesFarFromTheOthersIsDrawnWhileInView) {
  Build(32);
  // See-through, so it is not merged and is drawn through its own cell, 30 m from the others.
  auto& go = scene.CreateGameObject("far glass");
  go.transform().SetPosition(Vec3(4, 0.5f, 30));
  go.AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(1.0f))),
      engine::Material::Create(Vec4(0, 1, 0, 0.5f)));
  Build(32);
  // Looking at it alone, the others behind the camera.
  auto& camera = scene.FindObjectOfType<engine::Camera>()->transform();
  camera.SetPosition(Vec3(4, 3, 22));
  camera.LookAt(Vec3(4, 0.5f, 30));
  const auto& list = Build();
  EXPECT_EQ(list.opaque.size(), 0u) << "the others are out of view";
  ASSERT_EQ(list.transparent.size(), 1u);
  EXPECT_EQ(list.instances[list.transparent[0].first].model[3], Vec4(4, 0.5f, 30, 1));
}

// Out of view, the merged parts' cell is not looked at member by member; what each part did
// meanwhile still shows in the first build that sees it.
class StillGeometryOutOfViewTest : public StillGeometryTest {
 protected:
  void LookAway() { Camera().LookAt(Vec3(4, 12, -100)); }
  void LookBack() { Camera().LookAt(Vec3(4, 0, 0)); }
  engine::Transform& Camera() { return scene.FindObjectOfType<engine::Camera>()->transform(); }
  static bool Drawn(const engine::render::DrawList& list, const Vec4& column3, const Vec4& color) {
    for (const auto& instance : list.instances)
      if (instance.model[3] == column3 && instance.color == color) return true;
    return false;
  }
};

TEST_F(StillGeometryOutOfViewTest, APartThatMovesIntoViewIsDrawnInThatBuild) {
  Build(32);
  LookAway();
  EXPECT_EQ(Build(3).stats.triangles, 1u) << "only the sky";
  parts[1]->transform().SetPosition(Vec3(4, 8, -40));
  const auto& list = Build();
  EXPECT_EQ(list.stats.triangles, 1u + 12u);
  EXPECT_TRUE(Drawn(list, Vec4(4, 8, -40, 1), Vec4(1, 0, 0, 1)));
}

TEST_F(StillGeometryOutOfViewTest, WhatChangedOutOfViewShowsInTheFirstBuildThatSeesIt) {
  parts[3]->material();  // a material of its own, changed in place below
  Build(32);
  LookAway();
  Build(3);
  parts[3]->material().SetColor(Vec4(0, 1, 0, 1));
  scene.Destroy(parts[0]->gameObject());
  scene.Step(0.02f);
  Build(3);
  LookBack();
  const auto& list = Build();
  EXPECT_EQ(list.stats.triangles, 1u + 3u * 12u) << "the sky and three boxes";
  EXPECT_TRUE(Drawn(list, Vec4(7, 0.5f, 0, 1), Vec4(0, 1, 0, 1))) << "the box made green";
}

}  // namespace
