// BaseFruit: a fruit that grows in a fruit area, on the ground or on a tree. Harvesting it
// (Mow) throws an ear towards the player's backpack; the fruit grows again afterwards.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "sales/FruitPartsMade.h"

class BaseFruit : public engine::Behaviour {
 public:
  BaseFruit() { FruitPartsMade::Note(); }

  ::ItemType itemType = ::ItemType::None;  // the fruit's kind (a topping), set on the template

  ::ItemType ItemType() const { return itemType; }
  virtual bool IsTreeFruit() const = 0;
  virtual bool IsGardenFruit() const = 0;
  // Harvests the fruit and starts it growing again.
  virtual void Mow() = 0;
};
