/*
 * Answers questions about item kinds from one set of lookup tables. The tables are built together
 * on first use and are only read afterwards. Getters hand out const references into them, while
 * the predicates and index lookups search the maps and sets, so an unknown kind yields false or -1
 * instead of an error.
 */
#include "data/ItemTypeExtension.h"

#include <algorithm>

struct ItemTypeExtension::Tables {
  std::vector<ItemType> donutItemTypes;                           // 101 ... 110
  std::vector<ItemType> toppingItemTypes;                         // 1001 ... 1020
  std::map<ItemType, std::vector<ItemType>> donutIngredientsMap;  // donut -> ingredients
  std::map<ItemType, std::vector<ItemType>> ingredientDonutsMap;  // ingredient -> donuts
  std::set<ItemType> treeFruitItemTypes;                          // toppings grown on trees
  std::set<ItemType> gardenFruitItemTypes;                        // toppings grown in gardens
  std::map<ItemType, int> donutIndexMap;                          // donut -> position
  std::map<ItemType, int> toppingIndexMap;                        // topping -> position
  std::vector<ItemType> backpackItemTypes;                        // oil, toppings, donuts, waste

  // Order matters: the donut and topping lists come first because the maps and the backpack list
  // are derived from them.
  Tables() {
    for (int i = 0; i < 10; ++i)
      donutItemTypes.push_back(static_cast<ItemType>(101 + i));
    for (int i = 0; i < 20; ++i)
      toppingItemTypes.push_back(static_cast<ItemType>(1001 + i));
    // Covers 101 to 109 only. Donut10 is in the donut list and has an index, but no entry in the
    // ingredient map, so callers must expect a failed lookup.
    for (int i = 0; i < 9; ++i)
      donutIngredientsMap[donutItemTypes[i]] = {ItemType::Flour};
    // Keys are walked in donut order, which is also the insertion order of the authored table.
    for (const auto& [donut, ingredients] : donutIngredientsMap) {
      // Inverts the map: Flour ends up with the nine donuts 101 to 109 in ascending order. The
      // search keeps a donut from being listed twice if its ingredients repeat a kind.
      for (ItemType ingredient : ingredients) {
        auto& donuts = ingredientDonutsMap[ingredient];
        if (std::find(donuts.begin(), donuts.end(), donut) == donuts.end()) donuts.push_back(donut);
      }
    }
    // Toppings 09 to 20 are in neither fruit set, so IsTreeFruit and IsGardenFruit are both false
    // for them.
    treeFruitItemTypes = {ItemType::Topping01Cacao, ItemType::Topping03Coconut,
                          ItemType::Topping05Apple, ItemType::Topping07Orange};
    gardenFruitItemTypes = {ItemType::Topping02Strawberry, ItemType::Topping04Pineapple,
                            ItemType::Topping06Blueberry, ItemType::Topping08Watermelon};
    for (int i = 0; i < static_cast<int>(donutItemTypes.size()); ++i)
      donutIndexMap[donutItemTypes[i]] = i;
    for (int i = 0; i < static_cast<int>(toppingItemTypes.size()); ++i)
      toppingIndexMap[toppingItemTypes[i]] = i;
    // The resulting order is oils, toppings, donuts, waste, 33 kinds in all. Money is left out.
    backpackItemTypes = {ItemType::Wheat, ItemType::Flour};
    backpackItemTypes.insert(backpackItemTypes.end(), toppingItemTypes.begin(),
                             toppingItemTypes.end());
    backpackItemTypes.insert(backpackItemTypes.end(), donutItemTypes.begin(), donutItemTypes.end());
    backpackItemTypes.push_back(ItemType::Unchi);
  }
};

const ItemTypeExtension::Tables& ItemTypeExtension::tables() {
  // A function-local static is initialised once, even with concurrent first calls, and is ready
  // for callers that run during static initialisation.
  static const Tables instance;
  return instance;
}

const std::vector<ItemType>& ItemTypeExtension::DonutItemTypes() {
  return tables().donutItemTypes;
}
const std::vector<ItemType>& ItemTypeExtension::ToppingItemTypes() {
  return tables().toppingItemTypes;
}
const std::map<ItemType, std::vector<ItemType>>& ItemTypeExtension::DonutIngredientsMap() {
  return tables().donutIngredientsMap;
}
const std::map<ItemType, std::vector<ItemType>>& ItemTypeExtension::IngredientDonutsMap() {
  return tables().ingredientDonutsMap;
}
const std::set<ItemType>& ItemTypeExtension::TreeFruitItemTypes() {
  return tables().treeFruitItemTypes;
}
const std::set<ItemType>& ItemTypeExtension::GardenFruitItemTypes() {
  return tables().gardenFruitItemTypes;
}

const std::vector<ItemType>& ItemTypeExtension::BackpackItemTypes() {
  return tables().backpackItemTypes;
}

bool ItemTypeExtension::IsDonut(ItemType type) {
  return tables().donutIndexMap.count(type) > 0;
}
bool ItemTypeExtension::IsTopping(ItemType type) {
  return tables().toppingIndexMap.count(type) > 0;
}
// Zero-based position in DonutItemTypes(): Donut03Strawberry gives 2. Other kinds give -1, which
// must be checked before it is used as an index.
int ItemTypeExtension::GetDonutIndex(ItemType type) {
  const auto& map = tables().donutIndexMap;
  auto it = map.find(type);
  return it == map.end() ? -1 : it->second;
}
int ItemTypeExtension::GetToppingIndex(ItemType type) {
  const auto& map = tables().toppingIndexMap;
  auto it = map.find(type);
  return it == map.end() ? -1 : it->second;
}
bool ItemTypeExtension::IsTreeFruit(ItemType type) {
  return tables().treeFruitItemTypes.count(type) > 0;
}
bool ItemTypeExtension::IsGardenFruit(ItemType type) {
  return tables().gardenFruitItemTypes.count(type) > 0;
}
