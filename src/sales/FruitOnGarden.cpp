/*
 * Mow starts three timers at once, and together they carry a ground fruit from harvest back to
 * ripeness: sprout, ripe model, collider. The collider's enabled flag is the whole harvest state.
 * IsHarvestable reads it, Mow clears it and the last timer sets it again. The timers hold weak
 * references, so a fruit destroyed meanwhile is skipped.
 */
#include "sales/FruitOnGarden.h"

#include <cmath>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "sales/RealMowingEffect.h"

namespace tw = engine::tween;

namespace {

// Shows object and scales it from 0.01 to 1 over seconds with ease.
void GrowIn(engine::GameObject* object, float seconds, tw::Ease ease) {
  if (!object) return;
  object->SetActive(true);
  auto& t = object->transform();
  t.SetLocalScale(engine::Vec3(0.01f));
  tw::DOScale(t, 1.0f, seconds).SetEase(ease).SetLink(*object);
}

}  // namespace

void FruitOnGarden::Start() {
  _collider = GetComponent<engine::Collider>();
  _realMowingEffect = GetComponent<RealMowingEffect>();
  if (!ItemTypeExtension::IsGardenFruit(itemType))
    throw engine::InvalidOperationException("FruitOnGarden: " + gameObject().name() +
                                            " is not a garden fruit.");
  auto& random = scene().random();
  engine::Vec2 shift;
  // Pairs outside the unit circle are drawn again, which spreads the shift evenly over a disc
  // instead of a square. (0.8, 0.8) has squared length 1.28 and is redrawn; (0.6, 0.6) has 0.72
  // and becomes a shift of (0.09, 0.09).
  do {
    shift = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  } while (glm::dot(shift, shift) > 1.0f);
  shift *= PlacementJitter;
  transform().SetPosition(transform().position() + engine::Vec3(shift.x, 0.0f, shift.y));
  transform().Rotate(engine::Vec3(0.0f, static_cast<float>(random.Range(0, 360)), 0.0f), true);
}

bool FruitOnGarden::IsHarvestable() const {
  const auto* collider = _collider.Get();
  return collider && collider->enabled();
}

void FruitOnGarden::Mow() {
  const float period = MasterData::Constants().gardenFruitsGrowingPeriod;
  // Off first, so IsHarvestable is false for the whole growing period.
  if (auto* c = _collider.Get()) c->SetEnabled(false);
  if (matureModel) matureModel->SetActive(false);
  if (immatureModel) immatureModel->SetActive(false);
  if (auto* effect = _realMowingEffect.Get())
    effect->Play(transform().position() + engine::Vec3(0.0f, 0.45f, 0.0f));
  auto& scheduler = scene().scheduler();
  engine::Ref<FruitOnGarden> self(this);
  scheduler.Invoke(*this, period * 0.5f, [self] {
    if (auto* fruit = self.Get()) GrowIn(fruit->immatureModel.Get(), 0.5f, tw::Ease::InOutSine);
  });
  // With a period of 10 s the sprout appears at 5 s, gives way to the ripe model at 9.5 s, and the
  // collider returns at 10 s, just as the ripe model reaches full size. The sprout finishes its
  // own 0.5 s growth before this step only if the period is at least 2 s.
  scheduler.Invoke(*this, period - 0.5f, [self] {
    FruitOnGarden* fruit = self.Get();
    if (!fruit) return;
    if (auto* sprout = fruit->immatureModel.Get()) {
      engine::Ref<engine::GameObject> sproutRef(sprout);
      auto& t = sprout->transform();
      t.SetLocalScale(engine::Vec3(1.0f));
      tw::DOScale(t, 0.01f, 0.25f)
          .SetEase(tw::Ease::InSine)
          .SetLink(*sprout)
          .OnComplete([sproutRef] {
            if (auto* s = sproutRef.Get()) s->SetActive(false);
          });
    }
    GrowIn(fruit->matureModel.Get(), 0.5f, tw::Ease::OutSine);
  });
  scheduler.Invoke(*this, period, [self] {
    if (auto* fruit = self.Get())
      if (auto* c = fruit->_collider.Get()) c->SetEnabled(true);
  });
}
