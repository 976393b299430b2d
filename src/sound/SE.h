// SE: the game's sound effects, their resource names under "Sounds/" and their display names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class SE : std::int32_t {
  GradeUp = 0,       // grade-up and activation effects, jetpack purchase
  Item1 = 1,         // an item (not yellow oil) arrives somewhere; anything into the trash box
  Item2 = 2,         // yellow oil arrives somewhere
  Item3 = 3,         // the jetpack lands on the character's back
  Item4 = 4,         // oil arrives in the jetpack
  Footfalls = 5,     // run-phase running, looped
  Jump = 6,          // the first hop of the run phase
  Boost = 7,         // start of the jet sound sequence
  BoostFadeIn = 8,   // the repeating part of the jet sound sequence
  Wind = 9,          // gliding with the jet off
  Landing = 10,      // the landing
  Coin = 11,         // the balance display counting
  Confetti = 12,     // a stage cleared
  FactoryShop = 13,  // a contribution at a contribution area
};

// Number of SE values.
inline constexpr int SECount = 14;

// Every SE value in ascending order.
inline constexpr std::array<SE, SECount> AllSEs = {
    SE::GradeUp,   SE::Item1, SE::Item2,    SE::Item3,       SE::Item4,
    SE::Footfalls, SE::Jump,  SE::Boost,    SE::BoostFadeIn, SE::Wind,
    SE::Landing,   SE::Coin,  SE::Confetti, SE::FactoryShop};

// The value's position in AllSEs (its number), or -1 for a number outside the enumeration.
int IndexOf(SE key);
// The value's name as written in code ("GradeUp"), used in log texts; the number for a value
// outside the enumeration.
std::string ToString(SE key);
// The resource name under "Sounds/" ("se/grade_up").
std::string_view ResourceNameOf(SE key);
