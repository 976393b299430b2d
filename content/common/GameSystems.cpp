/*
 * Fetches or creates the engine systems on the scene in one fixed sequence, so a second call on
 * the same scene adds nothing twice.
 */
#include "content/common/GameSystems.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace content {

void InstallGameSystems(engine::Scene& scene) {
  scene.GetOrEmplace<engine::Input>();
  scene.GetOrEmplace<engine::PhysicsWorld>();
  scene.GetOrEmplace<engine::tween::TweenManager>();
  scene.GetOrEmplace<engine::AnimatorSystem>();
  // This and the two below are constructed with the scene itself.
  scene.GetOrEmplace<engine::CameraBrain>(scene);
  scene.GetOrEmplace<engine::render::Renderer>(scene);
  scene.GetOrEmplace<engine::ui::UiSystem>(scene);
}

}  // namespace content
