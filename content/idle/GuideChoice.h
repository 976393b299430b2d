// GuideChoice: where the guide arrow points once the tutorial is over — the next useful place for
// what the player carries, what the goal still asks for and what the money buys. A pure choice
// over a few facts, so it can be checked case by case.
#pragma once

namespace content {

// The places the arrow can point to.
enum class GuidePlace {
  None,           // nothing useful to do: no arrow
  Pile,           // the starting pile of red oil
  OilJack,        // the oil jack's output pile
  ChangerIntake,  // where red oil goes into the oil changer
  ChangerOutput,  // the oil changer's pile of yellow oil
  Goal,           // the goal tank
  Pad,            // a pad whose upgrade the money covers
  JetpackShop,    // the jetpack shop's pad, a grade being affordable
};

// What the choice looks at.
struct GuideFacts {
  int carriedRed = 0;              // red oil in the backpack
  int carriedYellow = 0;           // yellow oil in the backpack
  bool backpackFull = false;       // the backpack takes nothing more
  int goalRed = 0;                 // red oil the goal still asks for
  int goalYellow = 0;              // yellow oil the goal still asks for
  int changerYellow = 0;           // yellow oil waiting in the changer's pile
  bool intakeHasRoom = true;       // the changer takes red oil now
  bool pileHasOil = false;         // the starting pile still holds red oil
  bool jackHasOil = false;         // the jack's pile holds red oil
  bool padAffordable = false;      // the money covers a pad's upgrade
  bool jetpackAffordable = false;  // the money covers the next jetpack grade
};

// In order: yellow the goal asks for → the goal; red → the changer while the goal asks for more
// yellow than is on its way, else the goal if it asks for red; yellow waiting at the changer that
// the goal needs → pick it up; then money to spend → the jetpack shop, a pad; then, with room in
// the backpack and oil still asked for, red oil → the pile while it lasts, else the jack.
GuidePlace ChooseGuidePlace(const GuideFacts& facts);

}  // namespace content
