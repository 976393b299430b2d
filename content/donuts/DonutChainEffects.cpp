/*
 * Configures particle systems in code: a looping plume added to an existing object, and three
 * prefabs that share one burst recipe and differ only in name, count, speed, size, colours,
 * gravity and cone angle. None of them plays on awake, so whoever holds or instantiates one has to
 * start it.
 */
#include "content/donuts/DonutChainEffects.h"

#include "content/common/Palette.h"
#include "content/donuts/DonutPalette.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::ParticleSystem;

// A one-shot burst that removes its object when it is over.
ParticleSystem& AddBurst(engine::GameObject& root, int count, float speed, float size,
                         const engine::Vec4& a, const engine::Vec4& b, float gravity,
                         float coneAngle) {
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.main().duration = 1.0f;
  ps.main().loop = false;
  ps.main().playOnAwake = false;
  // Speed and size are upper bounds and the ranges begin at 60 percent of them: a speed of 5 gives
  // 3 to 5.
  ps.main().startLifetime = {0.6f, 1.0f};
  ps.main().startSpeed = {speed * 0.6f, speed};
  ps.main().startSize = {size * 0.6f, size};
  ps.main().startColor = a;
  ps.main().startColor2 = b;
  ps.main().gravityModifier = gravity;
  // Stopping destroys the whole object, so a burst must not sit on an object that has to stay, nor
  // be referred to after it has played.
  ps.main().stopAction = ParticleSystem::StopAction::Destroy;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().bursts = {{0.0f, count, 1, 0.1f}};
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = coneAngle;
  ps.shape().radius = 0.3f;
  ps.overLifetime().endSize = 0.3f;
  ps.overLifetime().endAlpha = 0.0f;
  return ps;
}

}  // namespace

ParticleSystem& AddChimneySmoke(engine::GameObject& object) {
  auto& ps = object.AddComponent<ParticleSystem>();
  ps.main().playOnAwake = false;
  ps.main().loop = true;
  ps.main().duration = 2.0f;
  ps.main().startLifetime = {1.2f, 1.8f};
  ps.main().startSpeed = {1.2f, 1.8f};
  ps.main().startSize = {0.5f, 0.8f};
  ps.main().startColor = {0.92f, 0.92f, 0.94f, 0.85f};
  ps.main().startColor2 = {0.75f, 0.76f, 0.8f, 0.7f};
  // At 9 puffs a second, each living 1.2 to 1.8 seconds, about 11 to 16 are in the air at once.
  ps.emission().rateOverTime = 9.0f;
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = 12.0f;
  ps.shape().radius = 0.25f;
  ps.overLifetime().endSize = 2.2f;
  ps.overLifetime().endAlpha = 0.0f;
  return ps;
}

engine::PrefabRef HappyEffectPrefab() {
  return engine::Prefab::Make("HappyEffect", [](engine::GameObject& root) {
    // The slightly negative gravity lets the sparkles drift upward, while the coins and confetti
    // are pulled down.
    AddBurst(root, 12, 2.5f, 0.35f, donut_palette::Pink, palette::Gold, -0.05f, 35.0f);
  });
}

engine::PrefabRef MoneyEffectPrefab() {
  return engine::Prefab::Make("MoneyEffect", [](engine::GameObject& root) {
    AddBurst(root, 16, 5.0f, 0.4f, palette::Gold, palette::FlameHot, 0.9f, 30.0f);
  });
}

engine::PrefabRef OrderConfettiPrefab() {
  return engine::Prefab::Make("OrderConfetti", [](engine::GameObject& root) {
    AddBurst(root, 40, 7.0f, 0.3f, donut_palette::Pink, palette::Teal, 0.7f, 45.0f);
  });
}

}  // namespace content
