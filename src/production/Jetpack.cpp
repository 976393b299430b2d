/*
 * Shows one model per grade and draws oil canisters into the jetpack. SetGrade picks the active
 * model, and SetEmission reaches only that one, doing nothing while no grade is set. ReceiveOil
 * runs three tweens side by side, hides the canister on arrival and spaces out the sounds.
 */
#include "production/Jetpack.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "sound/ArrivalCue.h"

namespace tw = engine::tween;

void JetpackModel::SetEmission(bool isEnabled) {
  for (auto& p : jetParticles) {
    if (!p) continue;
    if (isEnabled && !p->isEmitting()) p->Play(true);
    if (!isEnabled && p->isEmitting()) p->Stop(true);
  }
}

void Jetpack::OnEnable() {
  if (_grade < 0) SetGrade(0);
}

void Jetpack::SetGrade(int grade) {
  // With no models the grade stays as it is, and the clamp below would get an upper bound of -1,
  // under its lower one.
  if (modelsByGrade.empty()) return;
  grade = std::clamp(grade, 0, static_cast<int>(modelsByGrade.size()) - 1);
  if (grade == _grade) return;
  _grade = grade;
  for (auto& m : modelsByGrade)
    if (m) m->gameObject().SetActive(false);
  if (auto* m = modelsByGrade[static_cast<size_t>(_grade)].Get()) m->gameObject().SetActive(true);
}

void Jetpack::SetEmission(bool isEnabled) {
  if (_grade < 0) return;
  if (auto* m = modelsByGrade[static_cast<size_t>(_grade)].Get()) m->SetEmission(isEnabled);
}

void Jetpack::ReceiveOil(engine::GameObject& oil, float duration) {
  auto& t = oil.transform();
  // A canister may still be on its way onto the goal heap, and that motion would compete with the
  // new tweens for the same transform.
  tw::TweenManager::Of(scene()).Kill(t);
  auto& random = scene().random();
  const engine::Quat spin = engine::math::Euler(
      random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
  tw::DORotateQuaternion(t, spin, duration).SetEase(tw::Ease::InSine);
  tw::DOScale(t, engine::Vec3(0.1f), duration).SetEase(tw::Ease::InQuart);
  const engine::Vec3 target =
      receiveOilPosition ? receiveOilPosition->position() : transform().position();
  engine::Ref<Jetpack> self(this);
  engine::Ref<engine::GameObject> oilRef(oil);
  tw::DOMove(t, target, duration).SetEase(tw::Ease::InSine).OnComplete([self, oilRef] {
    if (auto* o = oilRef.Get()) o->SetActive(false);
    Jetpack* jetpack = self.Get();
    if (!jetpack) return;
    const double now = jetpack->scene().time().time();
    // After a sound at 2.00 s, an arrival at 2.03 s is silent and one at 2.06 s is heard.
    if (jetpack->_playedSoundLastTime < now - SoundInterval) {
      jetpack->_playedSoundLastTime = now;
      ArrivalCue::Play(SE::Item4);
    }
  });
}
