// Jetpack: the jetpack model of the current grade (at the shop and on the characters' backs). It
// swallows oil canisters with a short flight and switches the jet flames for the run phase.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

// JetpackModel: one grade's model and its jet flames.
class JetpackModel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> jetParticles;  // the flames

  void SetEmission(bool isEnabled);

 protected:
  void Start() override { SetEmission(false); }
};

class Jetpack : public engine::Behaviour {
 public:
  static constexpr float SoundInterval = 0.05f;  // shortest time between two swallow sounds

  engine::Ref<engine::Transform> receiveOilPosition;     // where canisters fly into
  std::vector<engine::Ref<JetpackModel>> modelsByGrade;  // one model per grade

  int GetGrade() const { return _grade; }
  // Shows the model of a grade (clamped to the models there are).
  void SetGrade(int grade);
  // Swallows one canister over duration.
  void ReceiveOil(engine::GameObject& oil, float duration);
  void SetEmission(bool isEnabled);

 protected:
  void OnEnable() override;

 private:
  int _grade = -1;                     // the grade shown; -1 = none yet
  double _playedSoundLastTime = -1.0;  // game time of the last swallow sound
};
