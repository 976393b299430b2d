// Still scenery merged by the draw list looks as it did part by part: the same small field drawn
// before its parts settle and after they are merged into one mesh gives the same picture.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;
using engine::Vec4;

TEST(StillSceneryPicture, AFieldLooksTheSameOnceItsStillPartsAreMerged) {
  engine::Scene scene;
  if (!engine::platform::HeadlessGraphics::Of(scene).available())
    GTEST_SKIP() << "no surfaceless EGL on this machine";
  auto& renderer = scene.Emplace<engine::render::Renderer>(scene);
  auto& cam = scene.CreateGameObject("camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  cam.transform().SetPosition(Vec3(0, 6, -9));
  cam.transform().LookAt(Vec3(0, 0.5f, 0));
  // Ground, and a row of boxes and cylinders of several sizes, turns and colours.
  scene.CreateGameObject("ground").AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::Mesh>(engine::Shapes::Plane(30, 30)),
      engine::Material::Create(Vec4(0.55f, 0.75f, 0.45f, 1)));
  const Vec4 colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}};
  for (int i = 0; i < 6; ++i) {
    auto& go = scene.CreateGameObject("part");
    go.transform().SetPosition(Vec3(float(i) * 1.5f - 3.75f, 0.6f, float(i % 2)));
    go.transform().SetLocalEulerAngles(Vec3(0, float(i) * 25.0f, 0));
    go.transform().SetLocalScale(Vec3(1.0f, 1.0f + 0.3f * float(i), 0.7f));
    auto mesh = std::make_shared<engine::Mesh>(i % 2 ? engine::Shapes::Cylinder(0.4f, 1.0f)
                                                     : engine::Shapes::Box(Vec3(0.8f)));
    go.AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create(colours[i % 3]))
        .SetCastShadows(true);
  }
  scene.Step(1.0f / 30.0f);
  const auto partByPart = engine::platform::CaptureFrame(scene, 270, 480);
  ASSERT_EQ(renderer.stats().drawCalls, 9) << "sky, ground, six parts, shadows";
  for (int i = 0; i < 31; ++i)
    renderer.BuildDrawList(270, 480);
  const auto merged = engine::platform::CaptureFrame(scene, 270, 480);
  ASSERT_EQ(renderer.stats().drawCalls, 3) << "sky, the merged field, shadows";
  ASSERT_EQ(merged.size(), partByPart.size());
  int differ = 0;
  for (std::size_t i = 0; i < merged.size(); i += 4)
    differ += merged[i] != partByPart[i] || merged[i + 1] != partByPart[i + 1] ||
              merged[i + 2] != partByPart[i + 2];
  EXPECT_EQ(differ, 0);
}

}  // namespace
