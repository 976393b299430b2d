// DonutChainEffects: the particle effects of the donut chain — a donut factory chimney's smoke
// (looping, stopped until the machine works), and the yard's bursts: a sparkle over a happy
// customer, coins when a group pays, confetti when an order is complete. Bursts remove
// themselves when they are over.
#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

engine::ParticleSystem& AddChimneySmoke(engine::GameObject& object);
engine::PrefabRef HappyEffectPrefab();
engine::PrefabRef MoneyEffectPrefab();
engine::PrefabRef OrderConfettiPrefab();

}  // namespace content
