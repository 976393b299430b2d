// UnitedStates: a fixed ordered list of twenty state names for the stage dressing to index, each
// also a named member. An entry's index is its position in the list.
#pragma once

#include <array>
#include <string_view>

#include "data/State.h"

namespace united_states_detail {

// The names in their fixed order.
inline constexpr std::array<std::string_view, 20> kNames = {
    "Maine",    "Illinois",  "Utah",        "Minnesota",    "Washington", "Kansas",   "California",
    "Texas",    "Tennessee", "New York",    "South Dakota", "Georgia",    "Michigan", "Montana",
    "Virginia", "Colorado",  "Mississippi", "Arizona",      "Ohio",       "Florida"};

// The entries in that order, each numbered by its position.
constexpr std::array<State, kNames.size()> Numbered() {
  std::array<State, kNames.size()> states{};
  for (size_t i = 0; i < kNames.size(); ++i)
    states[i] = State{static_cast<int>(i), kNames[i]};
  return states;
}

}  // namespace united_states_detail

class UnitedStates {
 public:
  static constexpr int Count = 20;  // the number of entries
  static constexpr std::array<State, Count> All = united_states_detail::Numbered();

  // The entry at index; an index outside 0 … 19 is an ArgumentOutOfRangeException("index").
  static const State& Get(int index);

  static constexpr const State& Maine = All[0];
  static constexpr const State& Illinois = All[1];
  static constexpr const State& Utah = All[2];
  static constexpr const State& Minnesota = All[3];
  static constexpr const State& Washington = All[4];
  static constexpr const State& Kansas = All[5];
  static constexpr const State& California = All[6];
  static constexpr const State& Texas = All[7];
  static constexpr const State& Tennessee = All[8];
  static constexpr const State& NewYork = All[9];
  static constexpr const State& SouthDakota = All[10];
  static constexpr const State& Georgia = All[11];
  static constexpr const State& Michigan = All[12];
  static constexpr const State& Montana = All[13];
  static constexpr const State& Virginia = All[14];
  static constexpr const State& Colorado = All[15];
  static constexpr const State& Mississippi = All[16];
  static constexpr const State& Arizona = All[17];
  static constexpr const State& Ohio = All[18];
  static constexpr const State& Florida = All[19];
};
