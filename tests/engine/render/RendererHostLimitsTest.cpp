// A host's limits on the 3D scene: a highest quality level over the scene's own, and a surface of
// the host's own sized for the render scale; without them the draw list is the scene's.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

struct Case {
  int sceneLevel;       // the scene's quality level
  int hostLevel;        // the host's highest level; -1 for no limits set
  bool ownSurface;      // the host draws the scene on a surface it sizes itself
  int level;            // the level drawn at
  float renderScale;    // what the level asks for
  float listScale;      // the draw list's
  std::size_t shadows;  // shadows in the draw list
};

TEST(RendererHostLimitsTest, TheLowerLevelOfSceneAndHostIsDrawnAndAnOwnSurfaceTakesTheScale) {
  const Case cases[] = {
      {2, -1, false, 2, 1.0f, 1.0f, 1},   // no host limits: the scene's top level
      {2, 2, false, 2, 1.0f, 1.0f, 1},    // limits that limit nothing
      {2, 1, false, 1, 0.85f, 0.85f, 1},  // the host's governor one step down
      {2, 0, false, 0, 0.7f, 0.7f, 0},    // its lowest: no shadows
      {0, 2, false, 0, 0.7f, 0.7f, 0},    // the scene's governor went lower than the host's
      {2, 1, true, 1, 0.85f, 1.0f, 1},    // the host's surface is sized for 0.85 already
      {2, 0, true, 0, 0.7f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    engine::Scene scene;
    auto& renderer = scene.Emplace<engine::render::Renderer>(scene);
    auto& cam = scene.CreateGameObject("camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition(engine::Vec3(0, 12, -20));
    cam.transform().LookAt(engine::Vec3(0, 0, 0));
    auto& item = scene.CreateGameObject("item");
    item.transform().SetPosition(engine::Vec3(0, 0.4f, 0));
    item.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Shapes::Cylinder(0.3f, 0.8f)),
            engine::Material::Create(engine::Vec4(1, 0, 0, 1)))
        .SetCastShadows(true);
    scene.time().SetQualityLevel(c.sceneLevel);
    if (c.hostLevel >= 0)
      renderer.SetHostLimits({.maxQualityLevel = c.hostLevel, .ownSurface = c.ownSurface});
    SCOPED_TRACE(testing::Message() << "scene level " << c.sceneLevel << ", host level "
                                    << c.hostLevel << ", own surface " << c.ownSurface);
    EXPECT_EQ(renderer.qualityLevel(), c.level);
    EXPECT_FLOAT_EQ(renderer.renderScale(), c.renderScale);
    const auto& list = renderer.BuildDrawList(780, 1688);
    EXPECT_FLOAT_EQ(list.renderScale, c.listScale);
    EXPECT_EQ(list.shadows.size(), c.shadows);
  }
}

}  // namespace
