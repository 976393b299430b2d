/*
 * Configures particle systems in code for four effects. Two prefabs share one burst recipe and
 * differ in count, speed, size and colour, while the flame and the confetti are added straight to
 * an object the caller supplies and returned for further control.
 */
#include "content/idle/EffectPrefabs.h"

#include "content/common/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::ParticleSystem;

// A one-shot burst of count particles thrown up in a wide cone, destroyed when it is over.
void MakeBurst(ParticleSystem& ps, int count, float speed, float size, const engine::Vec4& a,
               const engine::Vec4& b) {
  ps.main().duration = 1.0f;
  ps.main().loop = false;
  ps.main().startLifetime = {0.7f, 1.1f};
  // Speeds and sizes range from 60 % of the given value up to it: a speed of 7 gives 4.2 to 7.
  ps.main().startSpeed = {speed * 0.6f, speed};
  ps.main().startSize = {size * 0.6f, size};
  ps.main().startColor = a;
  ps.main().startColor2 = b;
  ps.main().gravityModifier = 0.8f;
  // Removes the spawned object once the system stops, which it can do because looping is off.
  ps.main().stopAction = ParticleSystem::StopAction::Destroy;
  // With no steady rate, the particles come from the burst at time zero alone.
  ps.emission().rateOverTime = 0.0f;
  ps.emission().bursts = {{0.0f, count, 1, 0.1f}};
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = 40.0f;
  ps.shape().radius = 1.0f;
  ps.overLifetime().endSize = 0.4f;
  ps.overLifetime().endAlpha = 0.0f;
}

}  // namespace

engine::PrefabRef ActivatedParticlePrefab() {
  return engine::Prefab::Make("ActivatedParticle", [](engine::GameObject& root) {
    MakeBurst(root.AddComponent<ParticleSystem>(), 40, 7.0f, 0.45f, palette::White, palette::Teal);
  });
}

engine::PrefabRef GradeUpParticlePrefab() {
  return engine::Prefab::Make("GradeUpParticle", [](engine::GameObject& root) {
    MakeBurst(root.AddComponent<ParticleSystem>(), 60, 9.0f, 0.55f, palette::Gold,
              palette::FlameHot);
  });
}

ParticleSystem& AddJetFlame(engine::GameObject& object, float scale) {
  auto& ps = object.AddComponent<ParticleSystem>();
  // Keeps the flame from starting with its object; whoever holds the returned reference must play
  // it.
  ps.main().playOnAwake = false;
  ps.main().loop = true;
  ps.main().duration = 1.0f;
  // Lifetime stays unscaled while speed scales, so the flame's length follows scale: at 1 the
  // fastest, longest-lived particle travels about 9 * 0.4 = 3.6.
  ps.main().startLifetime = {0.25f, 0.4f};
  ps.main().startSpeed = {6.0f * scale, 9.0f * scale};
  ps.main().startSize = {0.35f * scale, 0.6f * scale};
  ps.main().startColor = palette::Flame;
  ps.main().startColor2 = palette::FlameHot;
  ps.emission().rateOverTime = 40.0f;
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = 8.0f;
  ps.shape().radius = 0.08f * scale;
  ps.overLifetime().endSize = 0.2f;
  ps.overLifetime().endAlpha = 0.0f;
  return ps;
}

ParticleSystem& AddConfetti(engine::GameObject& object) {
  auto& ps = object.AddComponent<ParticleSystem>();
  ps.main().duration = 1.2f;
  // Looping repeats the burst of 80 every 1.2 seconds. Pieces live at least 1.4 seconds, so a new
  // burst starts before the last one has faded.
  ps.main().loop = true;
  ps.main().startLifetime = {1.4f, 2.0f};
  ps.main().startSpeed = {9.0f, 14.0f};
  ps.main().startSize = {0.3f, 0.5f};
  ps.main().startColor = palette::RedOil;
  ps.main().startColor2 = palette::Teal;
  ps.main().gravityModifier = 0.7f;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().bursts = {{0.0f, 80, 1, 0.1f}};
  ps.shape().shapeType = ParticleSystem::ShapeType::Cone;
  ps.shape().angle = 35.0f;
  ps.shape().radius = 2.0f;
  ps.overLifetime().endAlpha = 0.0f;
  return ps;
}

}  // namespace content
