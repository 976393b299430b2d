// DonutsFactoryModel: the machine model of one donut factory grade, in one of two kinds. The
// legacy model has a sauce pot whose sauce turns while the machine works, sauce-coloured parts,
// a machine worker figure and the flavour workers that glaze a flavoured donut; the chimney model
// smokes while it works and has a part that snaps each donut off. Both show the display donut of
// the factory's donut and shake while working.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class Vibrator;

class DonutsFactoryModel : public engine::Behaviour {
 public:
  // The glazes, in the order of the donut indices that get them: donut 1 is chocolate, donut 8
  // green; donut 0 (plain) and donuts past 8 have none.
  enum class Flavor { Chocolate, Pink, White, Yellow, Red, Purple, Orange, Green };
  static constexpr int FlavorCount = 8;
  // What the legacy model shows for one glaze.
  struct FlavorParts {
    std::shared_ptr<engine::Material> sauceMaterial;  // the sauce's colour
    engine::Ref<engine::GameObject> worker;           // the flavour worker who glazes it
    engine::Ref<engine::Animator> animator;           // that worker's animator
  };

  static constexpr const char* PutSauceTrigger = "PutSauce";     // the legacy animator's trigger
  static constexpr const char* PutSauceSpeed = "PutSauceSpeed";  // and its speed parameter
  static constexpr const char* FlavoringState = "ajituke";       // the flavour workers' state
  static constexpr float WorkingSauceTurnsPerSecond = 1.4f;      // sauce speed while working
  static constexpr float SauceSpeedChangeSeconds = 0.2f;         // its change on start and stop
  static constexpr float SnappingMotionSeconds = 1.7f;           // a snap at speed 1

  engine::Ref<Vibrator> vibrator;                                 // shakes while working
  engine::Ref<engine::Animator> animator;                         // the legacy model's animator
  std::vector<engine::Ref<engine::GameObject>> donutObjects;      // display donut per donut index
  engine::Ref<engine::Transform> sauceInPot;                      // the turning sauce (legacy)
  std::vector<engine::Ref<engine::MeshRenderer>> sauceRenderers;  // drawn with the sauce
  std::vector<engine::Ref<engine::GameObject>> factoryPartsForFlavoring;  // for flavoured donuts
  engine::Ref<engine::GameObject> workerDefault;    // the machine's worker figure, per variant
  engine::Ref<engine::GameObject> workerVariant1;   // Variant1JobCharacters
  engine::Ref<engine::GameObject> workerVariant2;   // Variant2PolyFarm
  engine::Ref<engine::GameObject> workerVariant3;   // Variant3CartoonPeople
  std::array<FlavorParts, FlavorCount> flavors;     // by Flavor: the parts of each glaze
  bool isChimneyVersion = false;                    // chimney model instead of legacy
  engine::Ref<engine::ParticleSystem> smokeEffect;  // the chimney's smoke
  engine::Ref<engine::GameObject> snappingDonutContainer;  // the chimney model's snapping part

  FlavorParts& PartsOf(Flavor flavor) { return flavors[static_cast<size_t>(flavor)]; }
  const FlavorParts& PartsOf(Flavor flavor) const { return flavors[static_cast<size_t>(flavor)]; }
  // Shows the display donut of donutIndex and, on a legacy model, its sauce, flavouring parts,
  // worker figure and flavour worker (none of them for a donut without sauce).
  void SetDonutIndex(int donutIndex);
  void SetIsWorking(bool isWorking);
  // Chimney model: one snap of the snapping part, 1.7 / speed seconds long.
  void StartSnapping(float speed);
  // Legacy model: sets "PutSauceSpeed" and fires "PutSauce" (for animation events).
  void PutSauce(float speed);

  engine::GameObject* ActiveFlavorWorker() const { return _activeFlavorWorker.Get(); }
  engine::Animator* ActiveFlavorAnimator() const { return _activeFlavorAnimator.Get(); }
  bool IsChimneyVersion() const { return isChimneyVersion; }
  bool isWorking() const { return _isWorking; }
  float sauceRotationSpeed() const { return _sauceRotationSpeed; }

 protected:
  void Update() override;

 private:
  // The glaze's parts of a donut index, or null for a donut without sauce.
  const FlavorParts* FlavorPartsOf(int donutIndex) const;

  bool _isWorking = false;                              // the working state last passed on
  float _sauceRotationSpeed = 0.0f;                     // sauce turns per second
  engine::tween::Tween _sauceSpeedTween;                // the running change of sauce speed
  engine::Ref<engine::GameObject> _activeFlavorWorker;  // of the current donut, or none
  engine::Ref<engine::Animator> _activeFlavorAnimator;  // its animator, or none
};
