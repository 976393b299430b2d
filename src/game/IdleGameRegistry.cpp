/*
 * Ties the idle phase's scene objects to the saved record. On waking, the registry caches itself
 * on its scene, prepares the record and builds the field for the saved stage. The goal figures are
 * worked out from that record and the master data on each call, so nothing here has to be kept in
 * step, but a display shows a change only after the next UpdateDisplayCounts. Item creation
 * funnels through InstantiateCollectable, which maps a kind to its template, and both bursts go
 * through PlayEffectAt.
 */
#include "game/IdleGameRegistry.h"

#include <algorithm>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "game/SceneInstance.h"
#include "sound/Sound.h"
#include "ui/PlayerBalancePanel.h"
#include "ui/SalesGoalBalloon.h"

IdleGameRegistry* IdleGameRegistry::Instance() {
  return SceneInstance<IdleGameRegistry>::FindActive(Tag);
}

// Caching itself first lets Instance() answer without a tag search while the rest of the setup
// runs. InitializeIdleGame comes before the stage index is read, since the field is chosen from
// the prepared record.
void IdleGameRegistry::Awake() {
  SceneInstance<IdleGameRegistry>::Of(scene()) = this;
  auto& store = Store::PermanentStore::Instance();
  store.InitializeIdleGame();
  if (!stageFieldPrefabs.empty()) {
    const int last = static_cast<int>(stageFieldPrefabs.size()) - 1;
    // Keeps a saved index beyond the authored layouts usable: with 3 layouts, a stageIndex of 5
    // gives layout 2 and a negative one gives layout 0.
    const int i = std::clamp(store.stageIndex, 0, last);
    scene().Instantiate(stageFieldPrefabs[static_cast<size_t>(i)], &transform());
  }
}

// Clears the cache only if it still points here, so destroying an old registry cannot drop another
// one that has since taken the slot.
void IdleGameRegistry::OnDestroy() {
  if (auto& cached = SceneInstance<IdleGameRegistry>::Of(scene()); cached.Get() == this)
    cached.Reset();
}

Jetpack* IdleGameRegistry::GetJetpack() const {
  return jetpack.Get();
}

// Builds the list afresh in a fixed order: Wheat, Flour, then the donut goals in authored order.
// Finished goals stay in the list with a count of 0. A saved jetpack grade outside the grade table
// makes at() throw.
ContributionList IdleGameRegistry::AggregateRemainingRequiredItemCounts() const {
  const auto& store = Store::PermanentStore::Instance();
  const auto& grades = MasterData::JetpackGrades();
  const auto& row = grades.at(static_cast<size_t>(store.player.jetpackGrade));
  // The saved charges may hold fewer than two entries; a missing one counts as nothing charged.
  auto charged = [&](size_t i) {
    return i < store.goal.chargedCounts.size() ? store.goal.chargedCounts[i] : 0;
  };
  // Overcharging is cut off at 0: 10 required with 4 charged leaves 6, and with 12 charged leaves
  // 0, not -2.
  ContributionList goal{{ItemType::Wheat, std::max(0, row.requiredOil01 - charged(0))},
                        {ItemType::Flour, std::max(0, row.requiredOil02 - charged(1))}};
  for (const auto& [donut, count] : donutSalesGoal)
    goal.emplace_back(donut, std::max(0, count - SoldDonuts(donut)));
  return goal;
}

// Yields 0 both for a kind whose donut index is negative and for a donut beyond the end of the
// saved counts, so a short record reads as nothing sold.
int IdleGameRegistry::SoldDonuts(ItemType donut) {
  const auto& sold = Store::PermanentStore::Instance().player.soldDonuts;
  const int i = ItemTypeExtension::GetDonutIndex(donut);
  return i >= 0 && i < static_cast<int>(sold.size()) ? sold[static_cast<size_t>(i)] : 0;
}

// An index outside the donut list gives 0 here, whereas ItemTypeOfDonutIndex throws for it.
int IdleGameRegistry::GetRemainingRequiredCountOfDonut(int donutIndex) const {
  const auto& donuts = DonutItemTypes();
  if (donutIndex < 0 || donutIndex >= static_cast<int>(donuts.size())) return 0;
  const ItemType donut = donuts[static_cast<size_t>(donutIndex)];
  int remaining = 0;
  for (const auto& [kind, count] : donutSalesGoal)
    if (kind == donut) remaining += std::max(0, count - SoldDonuts(donut));
  return remaining;
}

// The balloon and the balance panel are refreshed independently, and either may be absent. Call
// this after the saved counts or the money change.
void IdleGameRegistry::UpdateDisplayCounts() {
  if (auto* balloon = GetSalesGoalBalloon())
    balloon->UpdateRequiredCounts(AggregateRemainingRequiredItemCounts());
  if (Game* game = Game::Instance())
    if (UI::PlayerBalancePanel* panel = game->BalancePanel())
      panel->UpdateDisplayTexts(Store::PermanentStore::Instance().money);
}

// The kind selects the template slot; a donut or topping index past the end of its authored list
// throws from at() before anything is created.
Collectable& IdleGameRegistry::InstantiateCollectable(ItemType itemType, engine::Transform* parent,
                                                      bool withCollider) {
  const engine::PrefabRef* prefab = nullptr;
  if (itemType == ItemType::Unchi) {
    prefab = &unchiPrefab;
  } else if (itemType == ItemType::Flour) {
    prefab = &flourPrefab;
  } else if (itemType == ItemType::Wheat) {
    prefab = &wheatPackagePrefab;
  } else if (ItemTypeExtension::IsDonut(itemType)) {
    prefab = &donutPrefabs.at(static_cast<size_t>(ItemTypeExtension::GetDonutIndex(itemType)));
  } else if (ItemTypeExtension::IsTopping(itemType)) {
    prefab = &toppingPrefabs.at(static_cast<size_t>(ItemTypeExtension::GetToppingIndex(itemType)));
  }
  // Catches two cases: a kind that matched no branch, and a kind whose template reference was left
  // empty.
  if (!prefab || !*prefab) throw engine::ArgumentOutOfRangeException("itemType");
  engine::GameObject& go = scene().Instantiate(*prefab, parent);
  auto* collectable = go.GetComponent<Collectable>();
  if (!collectable)
    throw engine::InvalidOperationException("The item template '" + go.name() +
                                            "' has no Collectable.");
  // The collider is switched off on the new copy only, so the template keeps its own setting.
  if (!withCollider) collectable->DisableCollider();
  return *collectable;
}

Collectable& IdleGameRegistry::InstantiateWheatPackage(engine::Transform* parent,
                                                       bool withCollider) {
  return InstantiateCollectable(ItemType::Wheat, parent, withCollider);
}
Collectable& IdleGameRegistry::InstantiateFlour(engine::Transform* parent, bool withCollider) {
  return InstantiateCollectable(ItemType::Flour, parent, withCollider);
}
Collectable& IdleGameRegistry::InstantiateDonut(int donutIndex, engine::Transform* parent,
                                                bool withCollider) {
  return InstantiateCollectable(ItemTypeOfDonutIndex(donutIndex), parent, withCollider);
}
Collectable& IdleGameRegistry::InstantiateTopping(int toppingIndex, engine::Transform* parent,
                                                  bool withCollider) {
  return InstantiateCollectable(ItemTypeOfToppingIndex(toppingIndex), parent, withCollider);
}

// The sound plays even when no template is set; the result is then null. It is also null when the
// created object carries no particle system, so callers must check it.
engine::ParticleSystem* IdleGameRegistry::PlayEffectAt(const engine::PrefabRef& prefab,
                                                       const engine::Vec3& position,
                                                       engine::Transform* parent) {
  Sound::PlaySE(SE::GradeUp, false, false);
  if (!prefab) return nullptr;
  engine::GameObject& go = scene().Instantiate(prefab, parent);
  // Set after parenting, so that position is taken in world space whatever the parent's own pose
  // is.
  go.transform().SetPosition(position);
  auto* particles = go.GetComponent<engine::ParticleSystem>();
  if (particles) particles->Play(true);
  return particles;
}

engine::ParticleSystem* IdleGameRegistry::PlayActivatedEffectAt(const engine::Vec3& position,
                                                                engine::Transform* parent) {
  return PlayEffectAt(activatedParticle, position, parent);
}

engine::ParticleSystem* IdleGameRegistry::PlayGradeUpEffectAt(const engine::Vec3& position,
                                                              engine::Transform* parent) {
  return PlayEffectAt(gradeUpParticle, position, parent);
}

// A grade of 0 means not yet unlocked, and so does an empty garden record. Only the first garden
// counts.
bool IdleGameRegistry::InitialWheatGardenUnitIsUnlocked() {
  const auto& gardens = Store::PermanentStore::Instance().gardens;
  return !gardens.empty() && gardens.front().grade > 0;
}

// Follows the same rule for the first entry of the saved factories, not for the scene's
// donutsFactories list.
bool IdleGameRegistry::FirstDonutsFactoryIsUnlocked() {
  const auto& factories = Store::PermanentStore::Instance().donutsFactories;
  return !factories.empty() && factories.front().grade > 0;
}

const std::vector<ItemType>& IdleGameRegistry::DonutItemTypes() {
  return ItemTypeExtension::DonutItemTypes();
}
const std::vector<ItemType>& IdleGameRegistry::ToppingItemTypes() {
  return ItemTypeExtension::ToppingItemTypes();
}
const std::map<ItemType, std::vector<ItemType>>& IdleGameRegistry::DonutIngredientsMap() {
  return ItemTypeExtension::DonutIngredientsMap();
}
const std::map<ItemType, std::vector<ItemType>>& IdleGameRegistry::IngredientDonutsMap() {
  return ItemTypeExtension::IngredientDonutsMap();
}
// A negative index turns into a huge size_t in the cast, so at() throws for it just as for one
// past the end.
ItemType IdleGameRegistry::ItemTypeOfDonutIndex(int index) {
  return DonutItemTypes().at(static_cast<size_t>(index));
}
ItemType IdleGameRegistry::ItemTypeOfToppingIndex(int index) {
  return ToppingItemTypes().at(static_cast<size_t>(index));
}
