// ItemCountBalloon: a balloon over a factory showing one count as a fraction (its stock against
// its capacity); small while the player is away, full size while the player is in the area.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ItemCountRow;
class SmoothScaler;

class ItemCountBalloon : public engine::Behaviour {
 public:
  engine::Ref<ItemCountRow> itemCountRow;  // the line it shows
  float _shrinkRatio = 0.55f;              // rest size as a share of the full size

  void ShowAsFraction(ItemType itemType, int numerator, int denominator);
  void Expand();
  void Shrink();

 protected:
  void OnEnable() override;

 private:
  engine::Ref<SmoothScaler> _smoothScaler;  // on the same object
};
