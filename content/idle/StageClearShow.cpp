#include "content/idle/StageClearShow.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/CameraController.h"
#include "player/Player.h"
#include "production/Jetpack.h"
#include "stage/IdleGameController.h"

namespace content {

namespace {

// Whether t hangs somewhere under ancestor.
bool IsUnder(const engine::Transform& t, const engine::Transform& ancestor) {
  for (const engine::Transform* p = t.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

}  // namespace

void StageClearShow::OnEnable() {
  Begin();
}

void StageClearShow::Begin() {
  if (_started || !idle || !idle->StageIsCleared()) return;
  _started = true;
  if (banner) banner->SetActive(true);
  Place();
  // The camera follows nothing until now, so the brain has nothing to work out for it.
  if (clearCamera) {
    clearCamera->SetFollow(view.Get());
    CameraController::SwitchTo(*clearCamera);
  }
}

void StageClearShow::Place() {
  IdleGameController* game = idle.Get();
  Player* player = game ? game->GetPlayer() : nullptr;
  if (!player || !view) return;
  const engine::Vec3 at = player->transform().position();
  Jetpack* jetpack = game->GetJetpack();
  // Until the jetpack is on the character's back, both are in the picture.
  if (jetpack && !IsUnder(jetpack->transform(), player->transform()))
    view->SetPosition(glm::mix(at, jetpack->transform().position(), jetpackShare));
  else
    view->SetPosition(at);
}

void StageClearShow::Update() {
  if (!_started) return Begin();  // the effect was shown before the clear
  if (!_done) Place();
}

void StageClearShow::LateUpdate() {
  if (!_started || _done) return;
  auto* brain = scene().Get<engine::CameraBrain>();
  if (!brain) return;
  const engine::VirtualCamera* live = brain->activeVirtualCamera();
  if (!_cutArmed) {
    // Armed once the view has come to the clear camera, so the way there stays a blend.
    if (live == clearCamera.Get() && !brain->isBlending()) {
      _givenBlend = brain->defaultBlend();
      brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::Cut, 0.0f});
      _cutArmed = true;
    }
    return;
  }
  if (live == clearCamera.Get()) return;
  // The cut happened: the run field is on the screen.
  brain->SetDefaultBlend(_givenBlend);
  _cutArmed = false;
  _done = true;
  if (banner) banner->SetActive(false);
}

}  // namespace content
