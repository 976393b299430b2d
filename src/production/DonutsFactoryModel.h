// DonutsFactoryModel: the machine model of one donut factory grade, in one of two kinds. The
// legacy model has a sauce pot whose sauce turns while the machine works, sauce-coloured parts,
// a machine worker figure and the flavour workers that glaze a flavoured donut; the chimney model
// smokes while it works and has a part that snaps each donut off. Both show the display donut of
// the factory's donut and shake while working.
#pragma once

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
  std::shared_ptr<engine::Material> sauceMaterialChocolate;               // sauce colours
  std::shared_ptr<engine::Material> sauceMaterialGreen;                   // green sauce
  std::shared_ptr<engine::Material> sauceMaterialOrange;                  // orange sauce
  std::shared_ptr<engine::Material> sauceMaterialPink;                    // pink sauce
  std::shared_ptr<engine::Material> sauceMaterialPurple;                  // purple sauce
  std::shared_ptr<engine::Material> sauceMaterialRed;                     // red sauce
  std::shared_ptr<engine::Material> sauceMaterialWhite;                   // white sauce
  std::shared_ptr<engine::Material> sauceMaterialYellow;                  // yellow sauce
  engine::Ref<engine::GameObject> workerDefault;   // the machine's worker figure, per variant
  engine::Ref<engine::GameObject> workerVariant1;  // Variant1JobCharacters
  engine::Ref<engine::GameObject> workerVariant2;  // Variant2PolyFarm
  engine::Ref<engine::GameObject> workerVariant3;  // Variant3CartoonPeople
  engine::Ref<engine::GameObject> flavorWorkerChocolate;   // the flavour worker of each sauce
  engine::Ref<engine::GameObject> flavorWorkerPink;        // glazes pink
  engine::Ref<engine::GameObject> flavorWorkerRed;         // glazes red
  engine::Ref<engine::GameObject> flavorWorkerPurple;      // glazes purple
  engine::Ref<engine::GameObject> flavorWorkerYellow;      // glazes yellow
  engine::Ref<engine::GameObject> flavorWorkerOrange;      // glazes orange
  engine::Ref<engine::GameObject> flavorWorkerWhite;       // glazes white
  engine::Ref<engine::GameObject> flavorWorkerGreen;       // glazes green
  engine::Ref<engine::Animator> flavorAnimatorChocolate;   // the animator of each flavour worker
  engine::Ref<engine::Animator> flavorAnimatorPink;        // of flavorWorkerPink
  engine::Ref<engine::Animator> flavorAnimatorRed;         // of flavorWorkerRed
  engine::Ref<engine::Animator> flavorAnimatorPurple;      // of flavorWorkerPurple
  engine::Ref<engine::Animator> flavorAnimatorYellow;      // of flavorWorkerYellow
  engine::Ref<engine::Animator> flavorAnimatorOrange;      // of flavorWorkerOrange
  engine::Ref<engine::Animator> flavorAnimatorWhite;       // of flavorWorkerWhite
  engine::Ref<engine::Animator> flavorAnimatorGreen;       // of flavorWorkerGreen
  bool isChimneyVersion = false;                           // chimney model instead of legacy
  engine::Ref<engine::ParticleSystem> smokeEffect;         // the chimney's smoke
  engine::Ref<engine::GameObject> snappingDonutContainer;  // the chimney model's snapping part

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
  // The sauce material of a donut index, or null for a donut without sauce.
  std::shared_ptr<engine::Material> SauceMaterialOf(int donutIndex) const;
  engine::Ref<engine::GameObject> FlavorWorkerOf(int donutIndex) const;
  engine::Ref<engine::Animator> FlavorAnimatorOf(int donutIndex) const;

  bool _isWorking = false;                              // the working state last passed on
  float _sauceRotationSpeed = 0.0f;                     // sauce turns per second
  engine::tween::Tween _sauceSpeedTween;                // the running change of sauce speed
  engine::Ref<engine::GameObject> _activeFlavorWorker;  // of the current donut, or none
  engine::Ref<engine::Animator> _activeFlavorAnimator;  // its animator, or none
};
