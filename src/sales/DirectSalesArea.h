// DirectSalesArea: the yard of direct-sales tables — the gate and walkways its customers use,
// the customer looks of each human variant, the tables in build order (it numbers them and opens
// those of the stage) and the choice of the donuts a new group wants.
#pragma once

#include <vector>

#include "data/ContributionList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class DirectSalesCustomer;
class DirectSalesTable;
class IdleGameRegistry;

class DirectSalesArea : public engine::Behaviour {
 public:
  std::vector<engine::PrefabRef> customerPrefabs;           // looks for HumanVariant Default
  std::vector<engine::PrefabRef> customerVariant1Prefabs;   // Variant1JobCharacters
  std::vector<engine::PrefabRef> customerVariant2Prefabs;   // Variant2PolyFarm
  std::vector<engine::PrefabRef> customerVariant3Prefabs;   // Variant3CartoonPeople
  engine::Ref<engine::GameObject> placeholdersContainer;    // editing markers, hidden at start
  engine::Ref<engine::Transform> customerGenerationPoint;   // where customers appear
  engine::Ref<engine::Transform> customerDestructionPoint;  // where they vanish
  engine::Ref<engine::Transform> gatewayInsidePoint;        // the gate, inner side
  engine::Ref<engine::Transform> gatewayOutsidePoint;       // the gate, outer side
  std::vector<engine::Ref<DirectSalesTable>> tables;        // in build order

  const std::vector<engine::Ref<DirectSalesTable>>& Tables() const { return tables; }
  engine::Vec3 CustomerGenerationPoint() const;
  engine::Vec3 CustomerDestructionPoint() const;
  engine::Vec3 GatewayInsidePoint() const;
  engine::Vec3 GatewayOutsidePoint() const;
  // The number of tables the current stage has (master rows open by this stage number).
  static int OpenTableCount();

  // A customer of the current human variant's looks (one chosen uniformly) under parent.
  DirectSalesCustomer& InstantiateCustomer(engine::Transform* parent);
  // The donuts a new group at table tableIndex wants, at most desiredCount of them: drawn by
  // weight from what the stage still needs of each unlocked factory's donut, less what the other
  // tables' open orders already promise. Kinds in the order first chosen; empty when the stage
  // needs no donut a factory makes.
  ContributionList DetermineDesiredItemsOfTable(int tableIndex, int desiredCount) const;

 protected:
  // The yard is set up when it is created, before any table starts: the tables need their index.
  void Awake() override;

 private:
  engine::Ref<IdleGameRegistry> _idleGame;  // taken when the object is created
};
