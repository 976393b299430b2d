#include "ui/ItemCountBalloon.h"

#include "engine/core/GameObject.h"
#include "game/IdleGameController.h"
#include "ui/ItemCountRow.h"
#include "ui/SmoothScaler.h"

void ItemCountBalloon::ShowAsFraction(ItemType itemType, int numerator, int denominator) {
  if (itemCountRow) itemCountRow->ShowAsFraction(itemType, numerator, denominator);
}

void ItemCountBalloon::Expand() {
  if (_smoothScaler) _smoothScaler->ScaleTo(IdleGameController::BalloonsScaleFactor());
}

void ItemCountBalloon::Shrink() {
  if (_smoothScaler)
    _smoothScaler->ScaleTo(_shrinkRatio * IdleGameController::BalloonsScaleFactor());
}

void ItemCountBalloon::OnEnable() {
  _smoothScaler = GetComponent<SmoothScaler>();
  if (_smoothScaler)
    _smoothScaler->SetScaleImmediately(_shrinkRatio * IdleGameController::BalloonsScaleFactor());
}
