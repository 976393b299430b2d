/*
 * Works out each frame, from the runner's state and clock, what the spot and the ring show, then
 * applies it. LateUpdate picks the display and Show switches the objects, keeping the last values
 * to compare with the next ones.
 */
#include "rungame/TapTimingCue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "rungame/RunGamePlayerController.h"
#include "rungame/RunGamePlayerModel.h"

namespace RunGame {

void TapTimingCue::LateUpdate() {
  const RunGamePlayerController* r = runner.Get();
  if (!r || !r->playerModel) return Show(false, 0.0f, false);
  const RunGamePlayerState state = r->PlayerState();
  const bool beforeTakeOff = state == RunGamePlayerState::Running ||
                             state == RunGamePlayerState::Jumping ||
                             state == RunGamePlayerState::Landing1;
  const float toGo = r->HopLength() - r->HopSeconds();  // seconds to the Perfect moment
  if (!beforeTakeOff || r->Tapped() || toGo > leadSeconds) return Show(false, 0.0f, false);

  const engine::Vec3 at = r->playerModel->transform().position();
  transform().SetPosition({at.x, 0.0f, RunGamePlayerController::FirstJumpZ + r->firstJumpDistance});
  const float halfPerfect = r->perfectTimingDuration * 0.5f;
  if (toGo < -halfPerfect) return Show(true, 0.0f, false);  // the Perfect window has passed
  // With a lead of 1.5 s and a start scale of 4, 0.75 s to go gives 1 + 3 * 0.5 = 2.5. Below zero
  // the ring holds at 1 through the second half of the Perfect window.
  const float share = leadSeconds > 0.0f ? std::max(0.0f, toGo) / leadSeconds : 0.0f;
  Show(true, 1.0f + (startScale - 1.0f) * share, toGo <= halfPerfect);
}

void TapTimingCue::Show(bool spotShown, float ringScale, bool lit) {
  // Objects are switched only on a change from the remembered values. Those start as hidden, so
  // the objects have to start inactive to match.
  if (engine::MeshRenderer* s = spot.Get(); s && spotShown != _spotShown)
    s->gameObject().SetActive(spotShown);
  if (engine::MeshRenderer* g = ring.Get()) {
    if ((ringScale > 0.0f) != (_ringScale > 0.0f)) g->gameObject().SetActive(ringScale > 0.0f);
    if (ringScale > 0.0f) g->transform().SetLocalScale({ringScale, 1.0f, ringScale});
    if (lit != _ringLit || ringScale > 0.0f)
      if (auto material = g->sharedMaterial())
        material->SetColor(lit ? perfectColor : closingColor);
  }
  _spotShown = spotShown;
  _ringScale = ringScale;
  _ringLit = lit;
}

}  // namespace RunGame
