// ShotRecords: the saved records the picture tools and benchmarks start their scenes from — a
// player past the first run, and the busy field of a later stage (graded machines with full
// piles, a loaded backpack, money to spend) where every balloon shows at once.
#pragma once

#include "data/store/PermanentStore.h"

namespace shotkit {

// A record past the first run, so that no tutorial or first-flight pause shows.
inline void PastTheFirstRun(Store::PermanentStore& store) {
  store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
}

// Stage 5 with the jack and the changer at grade 2 and their output piles full, a backpack of 6
// red and 5 yellow oil at capacity grade 3, jetpack grade 4, 10465 money and the goal begun.
inline void BusyField(Store::PermanentStore& store) {
  PastTheFirstRun(store);
  store.stageIndex = 4;
  store.money = 10465;
  store.player.capacityGrade = 3;
  store.player.jetpackGrade = 4;
  store.player.stock.wheat = 6;
  store.player.stock.flour = 5;
  store.oilJack.grade = 2;
  store.oilJack.stock.distributions = 10;  // full at grade 2
  store.oilChanger.grade = 2;
  store.oilChanger.stock.distributions = 8;  // full at grade 2
  store.goal.chargedCounts = {5, 3};
}

}  // namespace shotkit
