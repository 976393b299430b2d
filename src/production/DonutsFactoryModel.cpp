/*
 * Drives the visible parts of one factory model. DonutsFactory calls SetDonutIndex when it shows
 * the model, SetIsWorking each frame and StartSnapping for chimney units. The isChimneyVersion
 * flag splits the behaviour: a chimney model has smoke and a snapping part, while the other kind
 * has a sauce pot, flavour parts and workers. SetIsWorking tweens _sauceRotationSpeed, and Update
 * turns the pot by it.
 */
#include "production/DonutsFactoryModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/IdleGameRegistry.h"
#include "sound/Vibrator.h"

namespace tw = engine::tween;

namespace {
// The snapping part's pose at the start and the end of a snap.
const engine::Vec3 SnapStartEuler{0.0f, 90.0f, 24.771f};
const engine::Vec3 SnapEndEuler{0.0f, 90.0f, 45.701f};
const engine::Vec3 SnapStartPosition{0.009000064f, 0.7702875f, 0.3377466f};
const engine::Vec3 SnapEndPosition{0.009000064f, 0.6383791f, 0.4464225f};
}  // namespace

const DonutsFactoryModel::FlavorParts* DonutsFactoryModel::FlavorPartsOf(int donutIndex) const {
  // Donut 0 has no flavour, so the array is shifted by one: donut 3 uses flavors[2]. Anything
  // outside 1 to FlavorCount gives null.
  return donutIndex >= 1 && donutIndex <= FlavorCount
             ? &flavors[static_cast<size_t>(donutIndex - 1)]
             : nullptr;
}

void DonutsFactoryModel::SetDonutIndex(int donutIndex) {
  if (!donutObjects.empty()) {
    for (const auto& donut : donutObjects)
      if (donut) donut->SetActive(false);
    // An index out of range shows the first donut instead of none.
    const bool inRange = donutIndex >= 0 && donutIndex < static_cast<int>(donutObjects.size());
    if (auto* shown = donutObjects[inRange ? static_cast<size_t>(donutIndex) : 0].Get())
      shown->SetActive(true);
  }
  if (isChimneyVersion) return;

  const FlavorParts* flavor = FlavorPartsOf(donutIndex);
  const auto sauce = flavor ? flavor->sauceMaterial : nullptr;
  const bool hasSauce = sauce != nullptr;
  if (hasSauce)
    for (const auto& renderer : sauceRenderers)
      if (renderer) renderer->SetSharedMaterial(sauce);
  for (const auto& part : factoryPartsForFlavoring)
    if (part) part->SetActive(hasSauce);
  // All figures are hidden first, so a change of human variant or flavour cannot leave two of them
  // visible.
  for (const auto* figure : {&workerDefault, &workerVariant1, &workerVariant2, &workerVariant3})
    if (auto* object = figure->Get()) object->SetActive(false);
  if (hasSauce) {
    engine::Ref<engine::GameObject> figure;
    switch (IdleGameRegistry::GetCurrentHumanVariant()) {
      case HumanVariant::Default:
        figure = workerDefault;
        break;
      case HumanVariant::Variant1JobCharacters:
        figure = workerVariant1;
        break;
      case HumanVariant::Variant2PolyFarm:
        figure = workerVariant2;
        break;
      case HumanVariant::Variant3CartoonPeople:
        figure = workerVariant3;
        break;
    }
    if (auto* object = figure.Get()) object->SetActive(true);
  }

  // The old worker is hidden before the new one is shown. In the reverse order, setting the same
  // flavour again would hide its worker.
  if (auto* previous = _activeFlavorWorker.Get()) previous->SetActive(false);
  _activeFlavorWorker = flavor ? flavor->worker : engine::Ref<engine::GameObject>();
  _activeFlavorAnimator = flavor ? flavor->animator : engine::Ref<engine::Animator>();
  if (auto* worker = _activeFlavorWorker.Get()) worker->SetActive(true);
}

void DonutsFactoryModel::SetIsWorking(bool isWorking) {
  // Set on every call, ahead of the early return, so the vibrator follows the state even when
  // nothing else changes.
  if (auto* v = vibrator.Get()) v->SetEnabled(isWorking);
  if (isWorking == _isWorking) return;
  _isWorking = isWorking;
  if (isChimneyVersion) {
    if (auto* smoke = smokeEffect.Get()) {
      if (isWorking)
        smoke->Play(true);
      else
        smoke->Stop(true);
    }
    return;
  }
  // The previous tween must end first, or both would write the speed. The new one starts from the
  // current speed, so a change of state halfway through causes no jump.
  _sauceSpeedTween.Kill();
  engine::Ref<DonutsFactoryModel> self(this);
  _sauceSpeedTween = tw::To<float>(
                         scene(), [self] { return self ? self->_sauceRotationSpeed : 0.0f; },
                         [self](float v) {
                           if (auto* model = self.Get()) model->_sauceRotationSpeed = v;
                         },
                         isWorking ? WorkingSauceTurnsPerSecond : 0.0f, SauceSpeedChangeSeconds)
                         .SetLink(gameObject());
}

void DonutsFactoryModel::Update() {
  if (isChimneyVersion) return;
  // Turns per second become degrees per frame: 0.5 turns at a 0.02 second frame is 3.6 degrees.
  if (auto* pot = sauceInPot.Get())
    pot->Rotate(engine::Vec3(0.0f, _sauceRotationSpeed * 360.0f * scene().time().deltaTime(), 0.0f),
                true);
}

void DonutsFactoryModel::StartSnapping(float speed) {
  if (!isChimneyVersion) return;
  auto* part = snappingDonutContainer.Get();
  if (!part) return;
  // A higher speed shortens the snap, with 2 halving it; speed must be above zero.
  const float seconds = SnappingMotionSeconds / speed;
  auto& t = part->transform();
  // A snap that is still running is dropped and the part put back to its start pose, so quick
  // units each get a full stroke.
  tw::TweenManager::Of(scene()).Kill(t);
  t.SetLocalEulerAngles(SnapStartEuler);
  t.SetLocalPosition(SnapStartPosition);
  engine::Ref<engine::Transform> snapping(t);
  // Rotation and position run for the same time and each returns to its start value on completion,
  // leaving the part ready for the next snap.
  tw::DOLocalRotate(t, SnapEndEuler, seconds).SetEase(tw::Ease::Linear).OnComplete([snapping] {
    if (auto* s = snapping.Get()) s->SetLocalEulerAngles(SnapStartEuler);
  });
  tw::DOLocalMove(t, SnapEndPosition, seconds).SetEase(tw::Ease::Linear).OnComplete([snapping] {
    if (auto* s = snapping.Get()) s->SetLocalPosition(SnapStartPosition);
  });
}

void DonutsFactoryModel::PutSauce(float speed) {
  if (auto* a = animator.Get()) {
    // The speed is set before the trigger, so the motion it starts finds the value in place.
    a->SetFloat(PutSauceSpeed, speed);
    a->SetTrigger(PutSauceTrigger);
  }
}
