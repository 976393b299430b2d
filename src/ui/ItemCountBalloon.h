// ItemCountBalloon: a balloon over a factory showing one count as a fraction (its stock against
// its capacity); small while the player is away, full size while the player is in the area.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "ui/ScalingBalloon.h"

class ItemCountRow;

class ItemCountBalloon : public ScalingBalloon {
 public:
  ItemCountBalloon() : ScalingBalloon(0.55f) {}

  engine::Ref<ItemCountRow> itemCountRow;  // the line it shows

  void ShowAsFraction(ItemType itemType, int numerator, int denominator);
};
