/*
 * Passes the fraction on to its single row, or does nothing without one.
 */
#include "ui/ItemCountBalloon.h"

#include "engine/core/GameObject.h"
#include "ui/ItemCountRow.h"

void ItemCountBalloon::ShowAsFraction(ItemType itemType, int numerator, int denominator) {
  if (itemCountRow) itemCountRow->ShowAsFraction(itemType, numerator, denominator);
}
