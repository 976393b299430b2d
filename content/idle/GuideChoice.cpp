/*
 * Runs down a fixed list of tests and returns at the first that holds, so their order is the
 * priority.
 */
#include "content/idle/GuideChoice.h"

namespace content {

GuidePlace ChooseGuidePlace(const GuideFacts& f) {
  if (f.carriedYellow > 0 && f.goalYellow > 0) return GuidePlace::Goal;
  // Yellow still to come: the changer's pile and the backpack's.
  const bool yellowShort = f.goalYellow > f.carriedYellow + f.changerYellow;
  if (f.carriedRed > 0) {
    // With 5 yellow asked, none carried and 3 waiting, 5 > 3 sends red to the changer even if the
    // goal wants red too.
    if (yellowShort && f.intakeHasRoom) return GuidePlace::ChangerIntake;
    if (f.goalRed > 0) return GuidePlace::Goal;
  }
  if (f.changerYellow > 0 && f.goalYellow > f.carriedYellow && !f.backpackFull)
    return GuidePlace::ChangerOutput;
  if (f.jetpackAffordable) return GuidePlace::JetpackShop;
  if (f.padAffordable) return GuidePlace::Pad;
  if (f.backpackFull || (f.goalRed <= 0 && !yellowShort)) return GuidePlace::None;
  return f.pileHasOil ? GuidePlace::Pile : GuidePlace::OilJack;
}

}  // namespace content
