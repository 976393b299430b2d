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
  if (!scene.Get<engine::Input>()) scene.Emplace<engine::Input>();
  if (!scene.Get<engine::PhysicsWorld>()) scene.Emplace<engine::PhysicsWorld>();
  if (!scene.Get<engine::tween::TweenManager>()) scene.Emplace<engine::tween::TweenManager>(scene);
  if (!scene.Get<engine::AnimatorSystem>()) scene.Emplace<engine::AnimatorSystem>();
  if (!scene.Get<engine::CameraBrain>()) scene.Emplace<engine::CameraBrain>(scene);
  if (!scene.Get<engine::render::Renderer>()) scene.Emplace<engine::render::Renderer>(scene);
  if (!scene.Get<engine::ui::UiSystem>()) scene.Emplace<engine::ui::UiSystem>(scene);
}

}  // namespace content
