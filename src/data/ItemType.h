// ItemType: every kind of thing the player carries, a facility makes or accepts, or a goal asks
// for. The numbers are stored in saved progress and master data, so they never change.
#pragma once

#include <cstdint>

enum class ItemType : std::int32_t {
  None = 0,
  Wheat = 1,  // red oil, made by the oil jack
  Flour = 2,  // yellow oil, made by the oil changer
  Donut01Plain = 101,
  Donut02Chocolate = 102,
  Donut03Strawberry = 103,
  Donut04Snowman = 104,
  Donut05Pineapple = 105,
  Donut06Apple = 106,
  Donut07Star = 107,
  Donut08Orange = 108,
  Donut09Watermelon = 109,
  Donut10 = 110,
  Topping01Cacao = 1001,
  Topping02Strawberry = 1002,
  Topping03Coconut = 1003,
  Topping04Pineapple = 1004,
  Topping05Apple = 1005,
  Topping06Blueberry = 1006,
  Topping07Orange = 1007,
  Topping08Watermelon = 1008,
  Topping09 = 1009,
  Topping10 = 1010,
  Topping11 = 1011,
  Topping12 = 1012,
  Topping13 = 1013,
  Topping14 = 1014,
  Topping15 = 1015,
  Topping16 = 1016,
  Topping17 = 1017,
  Topping18 = 1018,
  Topping19 = 1019,
  Topping20 = 1020,
  Money = 10001,    // a number in saved progress, never an object in the world
  Unchi = 1000001,  // waste, taken by the trash box and the goal receiver
};
