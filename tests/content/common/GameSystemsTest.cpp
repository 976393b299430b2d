// Installing the game's engine systems: everything the scene needs, once, keeping what is there.
#include "content/common/GameSystems.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace {

TEST(GameSystems, InstallsEachSystemOnceAndKeepsThoseAlreadyThere) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  content::InstallGameSystems(scene);
  EXPECT_EQ(scene.Get<engine::Input>(), &input);
  auto* physics = scene.Get<engine::PhysicsWorld>();
  ASSERT_NE(physics, nullptr);
  EXPECT_NE(scene.Get<engine::tween::TweenManager>(), nullptr);
  EXPECT_NE(scene.Get<engine::AnimatorSystem>(), nullptr);
  EXPECT_NE(scene.Get<engine::CameraBrain>(), nullptr);
  EXPECT_NE(scene.Get<engine::render::Renderer>(), nullptr);
  EXPECT_NE(scene.Get<engine::ui::UiSystem>(), nullptr);

  // A second call (the app and a scene builder may both ask) changes nothing and does not throw.
  EXPECT_NO_THROW(content::InstallGameSystems(scene));
  EXPECT_EQ(scene.Get<engine::PhysicsWorld>(), physics);
}

}  // namespace
