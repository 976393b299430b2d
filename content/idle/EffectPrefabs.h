// EffectPrefabs: the particle effects of the idle field — the burst when a facility is built
// (activated), the bigger star burst of a grade-up, the jet flame of a jetpack nozzle and the
// stage-clear confetti. Bursts play once and remove themselves; flames wait until they are asked.
#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

engine::PrefabRef ActivatedParticlePrefab();
engine::PrefabRef GradeUpParticlePrefab();
// A jet flame emitted along object's +y (a nozzle anchor turns it to point down); stopped
// until the jetpack switches it on.
engine::ParticleSystem& AddJetFlame(engine::GameObject& object, float scale);
// The looping confetti shown over the field at stage clear (the caller hides it until then).
engine::ParticleSystem& AddConfetti(engine::GameObject& object);

}  // namespace content
