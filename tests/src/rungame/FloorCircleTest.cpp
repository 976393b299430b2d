// The floor marker: on the ground under the character, ring and disc scaled by its height.
#include "rungame/FloorCircle.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Vec3;

// Builds the marker from a root with two child cylinders, gives it two character positions and
// reads the transforms back. The root keeps x and z but stays at y 0, so the height acts only
// through the children's scales, the outer growing and the inner shrinking.
TEST(FloorCircleTest, SitsUnderTheCharacterWithTheRingGrownAndTheDiscShrunkByItsHeight) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("FloorCircle");
  auto& circle = root.AddComponent<RunGame::FloorCircle>();
  auto part = [&](const char* name) {
    return &scene.CreateGameObject(name, &root.transform())
                .AddComponent<engine::MeshRenderer>(
                    std::make_shared<engine::Mesh>(engine::Shapes::Cylinder()),
                    engine::Material::Create(engine::Vec4(1.0f)));
  };
  circle.inner = part("Inner");
  circle.outer = part("Outer");
  // With 1.5 the outer part gains 0.5 per unit of height, so height 2 gives 1 + 2 × 0.5 = 2.
  circle.scaleFactor = 1.5f;

  circle.SetPlayerPosition(Vec3(3, 2, 40));
  EXPECT_EQ(root.transform().position(), Vec3(3, 0, 40));
  EXPECT_FLOAT_EQ(circle.outer->transform().localScale().x, 2.0f);  // 1 + 2 × 0.5
  EXPECT_FLOAT_EQ(circle.outer->transform().localScale().z, 2.0f);
  EXPECT_NEAR(circle.inner->transform().localScale().x, 0.8122524f, 1e-6f);  // 1 / 2^0.3

  // Back at height 0 both scales must return from 2 and 0.81 to exactly 1. That fails if a call
  // multiplies the previous scale instead of computing it afresh from the height.
  circle.SetPlayerPosition(Vec3(-1, 0, 12));
  EXPECT_EQ(root.transform().position(), Vec3(-1, 0, 12));
  EXPECT_FLOAT_EQ(circle.outer->transform().localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(circle.inner->transform().localScale().y, 1.0f);
}

}  // namespace
