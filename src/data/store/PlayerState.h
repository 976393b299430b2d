// Store::PlayerState: the player's saved stock, sales and grades.
#pragma once

#include <vector>

#include "data/store/PlayerStock.h"

namespace Store {

struct PlayerState {
  PlayerStock stock;            // the backpack
  std::vector<int> soldDonuts;  // donuts sold, by donut index
  int capacityGrade = 0;        // backpack grade index
  int speedGrade = 0;           // walking-speed grade index
  int jetpackGrade = 0;         // jetpack grade index; sets the stage goal

  bool operator==(const PlayerState&) const = default;
};
ENGINE_JSON_FIELDS(PlayerState, stock, soldDonuts, capacityGrade, speedGrade, jetpackGrade)

}  // namespace Store
