/*
 * Picks an item's arrival sound, Item2 for Flour and Item1 otherwise, and plays it with a
 * vibration.
 */
#include "sound/ArrivalCue.h"

#include "sound/Sound.h"

void ArrivalCue::Play(SE key) {
  Sound::PlaySE(key, false, false);
  Sound::PlayVibration(VibrationMilliseconds);
}

void ArrivalCue::PlayForItem(ItemType kind) {
  Play(kind == ItemType::Flour ? SE::Item2 : SE::Item1);
}
