// IdleGameRegistry: the idle phase's registry (facilities, player, panels, cameras) and its
// factory of item objects and effects: the part of the idle game controller that facilities, the
// player and the shops use, below them in the subsystem table. It holds them as Refs to
// forward-declared types and never calls into them; IdleGameController (stage/), above them all,
// derives from it and runs the stage flow. Facilities reach it through Instance().
#pragma once

#include <map>
#include <vector>

#include "data/ContributionList.h"
#include "data/HumanVariant.h"
#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"
#include "ui/ScalingBalloon.h"

namespace engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace engine
namespace Store {
class PermanentStore;
}
class Collectable;
class DonutsFactory;
class Game;
class GoalOilReceiver;
class Jetpack;
class JetpackShop;
class OilChanger;
class OilJack;
class PathToRunGame;
class Player;
class PlayerMove;
class SalesGoal;
class SalesGoalBalloon;
class Tutorial;
namespace UI {
class IdleGameStartPanel;
class IdleTutorialPanel;
class JetpackShopPanel;
}  // namespace UI

class IdleGameRegistry : public engine::Behaviour {
 public:
  // ---- authored references ----
  engine::Ref<engine::VirtualCamera> idleMainCamera;     // the idle phase's main camera
  engine::Ref<engine::VirtualCamera> jetpackShopCamera;  // used while the jetpack shop is open
  engine::Ref<Player> player;                            // the idle character
  engine::Ref<PlayerMove> playerMove;                    // its swipe movement
  engine::Ref<engine::GameObject> clearStageEffect;      // confetti at stage clear
  engine::PrefabRef activatedParticle;                   // shown when something is built
  engine::PrefabRef gradeUpParticle;                     // shown when something grades up
  engine::Ref<OilChanger> oilChanger;
  engine::Ref<OilJack> oilJack;
  engine::Ref<GoalOilReceiver> goalOilReceiver;
  engine::Ref<SalesGoalBalloon> salesGoalBalloon;           // the goal receiver's goal balloon
  engine::Ref<PathToRunGame> pathToRunGame;                 // the walk to the run phase
  engine::Ref<JetpackShop> jetpackShop;                     // the jetpack shop
  engine::Ref<Jetpack> jetpack;                             // the jetpack on display at the shop
  std::vector<engine::Ref<DonutsFactory>> donutsFactories;  // sizes the saved record
  std::vector<engine::PrefabRef> stageFieldPrefabs;         // one field layout per stage
  engine::PrefabRef wheatPackagePrefab;                     // red oil
  engine::PrefabRef flourPrefab;                            // yellow oil
  engine::PrefabRef unchiPrefab;                            // waste
  std::vector<engine::PrefabRef> donutPrefabs;              // by donut index
  std::vector<engine::PrefabRef> toppingPrefabs;            // by topping index
  engine::Ref<UI::IdleGameStartPanel> gameStartPanel;
  engine::Ref<UI::JetpackShopPanel> jetpackShopPanel;
  engine::Ref<UI::IdleTutorialPanel> idleTutorialPanel;
  // Donuts to sell this stage, by kind: empty in the game flow; the donut chain's development
  // switch fills it so that customers come and workers fetch yellow oil.
  ContributionList donutSalesGoal;
  int maxWorkersCount = 0;  // saved worker records (none in the game flow, which has no workers)

  // The active scene's controller, cached on the scene; found by the tag "IdleGameController"
  // when empty.
  static IdleGameRegistry* Instance();
  static constexpr const char* Tag = "IdleGameController";
  // The scale that all balloons apply to their size.
  static float BalloonsScaleFactor() { return ScalingBalloon::BalloonsScaleFactor; }

  engine::VirtualCamera* MainCamera() const { return idleMainCamera.Get(); }
  engine::VirtualCamera* JetpackShopCamera() const { return jetpackShopCamera.Get(); }
  Player* GetPlayer() const { return player.Get(); }
  PlayerMove* GetPlayerMove() const { return playerMove.Get(); }
  OilJack* GetOilJack() const { return oilJack.Get(); }
  OilChanger* GetOilChanger() const { return oilChanger.Get(); }
  GoalOilReceiver* GetGoalOilReceiver() const { return goalOilReceiver.Get(); }
  const std::vector<engine::Ref<DonutsFactory>>& DonutsFactories() const { return donutsFactories; }
  UI::JetpackShopPanel* JetpackShopPanel() const { return jetpackShopPanel.Get(); }
  SalesGoalBalloon* GetSalesGoalBalloon() const { return salesGoalBalloon.Get(); }
  // The jetpack shop's jetpack: the scene builder sets jetpack from JetpackShop::Jetpack().
  Jetpack* GetJetpack() const;
  bool StartPanelIsClosed() const { return _startPanelIsClosed; }
  bool StageIsCleared() const { return _stageIsCleared; }

  // The stage goal: (Wheat, red oil still required), (Flour, yellow oil still required), then
  // for each entry of donutSalesGoal the donuts of that kind still to be sold.
  ContributionList AggregateRemainingRequiredItemCounts() const;
  // Shows the goal on its balloon and the money on the game's balance panel.
  void UpdateDisplayCounts();

  // A copy of the kind's template under parent; an ArgumentOutOfRangeException("itemType") for a
  // kind without a template (Money, None).
  Collectable& InstantiateCollectable(ItemType itemType, engine::Transform* parent,
                                      bool withCollider);
  Collectable& InstantiateWheatPackage(engine::Transform* parent, bool withCollider);
  Collectable& InstantiateFlour(engine::Transform* parent, bool withCollider);
  Collectable& InstantiateDonut(int donutIndex, engine::Transform* parent, bool withCollider);
  Collectable& InstantiateTopping(int toppingIndex, engine::Transform* parent, bool withCollider);
  // Plays the grade-up sound and an activated / grade-up burst at a world position.
  engine::ParticleSystem* PlayActivatedEffectAt(const engine::Vec3& position,
                                                engine::Transform* parent);
  engine::ParticleSystem* PlayGradeUpEffectAt(const engine::Vec3& position,
                                              engine::Transform* parent);

  static HumanVariant GetCurrentHumanVariant() { return HumanVariant::Default; }
  static bool InitialWheatGardenUnitIsUnlocked();
  static bool FirstDonutsFactoryIsUnlocked();
  // The donuts of that kind the stage goal still asks for: 0 unless donutSalesGoal names it.
  int GetRemainingRequiredCountOfDonut(int donutIndex) const;
  // Unused by this game's flow; kept for the callers that exist.
  void SellFlourToDonutsShop(int /*count*/) {}
  // Time spent in a full-screen ad, for the idle production to catch up (IdleGameController).
  virtual void AdvanceTime(float /*deltaTime*/) {}
  void OnUnlockInitialGardenUnit() {}

  static const std::vector<ItemType>& DonutItemTypes();
  static const std::vector<ItemType>& ToppingItemTypes();
  static const std::map<ItemType, std::vector<ItemType>>& DonutIngredientsMap();
  static const std::map<ItemType, std::vector<ItemType>>& IngredientDonutsMap();
  static ItemType ItemTypeOfDonutIndex(int index);
  static ItemType ItemTypeOfToppingIndex(int index);

  // Whether the tutorial lets the goal receiver take oil yet; a registry without a tutorial does.
  virtual bool TutorialAllowsGoal() const { return true; }

  // The stage clear sets this; the idle phase's stage flow reads it.
  void MarkStageCleared() { _stageIsCleared = true; }
  void MarkStartPanelClosed() { _startPanelIsClosed = true; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The donuts of a kind sold this stage (the player's saved count).
  static int SoldDonuts(ItemType donut);
  engine::ParticleSystem* PlayEffectAt(const engine::PrefabRef& prefab,
                                       const engine::Vec3& position, engine::Transform* parent);

  bool _startPanelIsClosed = false;  // the player closed the start panel
  bool _stageIsCleared = false;      // the stage clear has begun
};
