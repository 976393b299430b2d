// ItemTypeExtension: the fixed groupings of item kinds (donuts, toppings, ingredients, fruits) and
// the position of each donut and topping, which indexes every per-kind list of the game.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/ItemType.h"

class ItemTypeExtension {
 public:
  // 101 ... 110 in order.
  static const std::vector<ItemType>& DonutItemTypes();
  // 1001 ... 1020 in order.
  static const std::vector<ItemType>& ToppingItemTypes();
  // Each of 101 ... 109 needs yellow oil; Donut10 has no entry.
  static const std::map<ItemType, std::vector<ItemType>>& DonutIngredientsMap();
  // The inverse of DonutIngredientsMap, each list in donut order.
  static const std::map<ItemType, std::vector<ItemType>>& IngredientDonutsMap();
  static const std::set<ItemType>& TreeFruitItemTypes();
  static const std::set<ItemType>& GardenFruitItemTypes();
  // Every kind a backpack pile entry can be, in the order red oil, yellow oil, toppings, donuts,
  // waste: what the goal tank and the bin take from the backpack (money is a balance, never an
  // entry).
  static const std::vector<ItemType>& BackpackItemTypes();

  static bool IsDonut(ItemType type);
  static bool IsTopping(ItemType type);
  // Position 0 ... 9, or -1 for any other kind.
  static int GetDonutIndex(ItemType type);
  // Position 0 ... 19, or -1 for any other kind.
  static int GetToppingIndex(ItemType type);
  static bool IsTreeFruit(ItemType type);
  static bool IsGardenFruit(ItemType type);

 private:
  struct Tables;
  static const Tables& tables();
};
