// RealMowingEffect: the harvest of a fruit made visible — an ear thrown from the fruit hops to
// the ground nearby and is then gathered onto the top of the player's backpack, where it vanishes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class Player;

class RealMowingEffect : public engine::Behaviour {
 public:
  static constexpr float ThrowRadius = 1.5f;  // how far from the fruit the ear lands at most

  engine::PrefabRef earPrefab;  // template of the thrown ear

  // Throws one ear from emitPosition.
  void Play(const engine::Vec3& emitPosition);

 protected:
  void Start() override;

 private:
  engine::Ref<Player> _player;  // gathers the ears
};
