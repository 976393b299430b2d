// DisableRenderersOnStart: renderers under the object are switched off; objects stay active.
#include "effects/DisableRenderersOnStart.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(DisableRenderersOnStart, HidesEveryRendererUnderTheObjectAtStart) {
  engine::Scene scene;
  auto& marker = scene.CreateGameObject("Marker");
  auto& child = scene.CreateGameObject("Arrow", &marker.transform());
  auto& other = scene.CreateGameObject("Elsewhere");
  auto& own = marker.AddComponent<engine::MeshRenderer>();
  auto& below = child.AddComponent<engine::MeshRenderer>();
  auto& unrelated = other.AddComponent<engine::MeshRenderer>();
  // Added after the renderers, with one on the object itself, one on a child and one outside the
  // hierarchy.
  marker.AddComponent<DisableRenderersOnStart>();
  // Adding the component hides nothing yet. The work is done at start, within the first step.
  EXPECT_TRUE(own.enabled());
  scene.Step(0.02f);
  EXPECT_FALSE(own.enabled());
  EXPECT_FALSE(below.enabled());
  EXPECT_TRUE(unrelated.enabled());
  // Switching the child object off would hide it too, but would also stop its other components.
  EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace
