// Where the guide arrow points, case by case: yellow oil the goal asks for to the goal, red oil
// to the oil changer while yellow is short, yellow waiting at the changer picked up, then money
// to spend, then red oil fetched from the starting pile or the jack, and no arrow when nothing
// useful is left to do.
#include "content/idle/GuideChoice.h"

#include <gtest/gtest.h>

namespace {

using content::ChooseGuidePlace;
using content::GuideFacts;
using content::GuidePlace;

struct Case {
  const char* name;   // what the player faces
  GuideFacts facts;   // what the arrow sees
  GuidePlace wanted;  // where it points
};

GuideFacts Facts(int red, int yellow, int goalRed, int goalYellow) {
  GuideFacts f;
  f.carriedRed = red;
  f.carriedYellow = yellow;
  f.goalRed = goalRed;
  f.goalYellow = goalYellow;
  return f;
}

template <typename Change>
GuideFacts With(GuideFacts f, Change change) {
  change(f);
  return f;
}

const Case kCases[] = {
    {"empty backpack, the starting pile still full",
     With(Facts(0, 0, 10, 8), [](GuideFacts& f) { f.pileHasOil = true; }), GuidePlace::Pile},
    {"empty backpack, the pile gone, oil at the jack",
     With(Facts(0, 0, 10, 8), [](GuideFacts& f) { f.jackHasOil = true; }), GuidePlace::OilJack},
    {"empty backpack, nothing made yet: the jack is where oil comes", Facts(0, 0, 3, 0),
     GuidePlace::OilJack},
    {"red oil while the goal still needs yellow", Facts(4, 0, 10, 8), GuidePlace::ChangerIntake},
    {"red oil, the changer's intake full, the goal taking red",
     With(Facts(4, 0, 10, 8), [](GuideFacts& f) { f.intakeHasRoom = false; }), GuidePlace::Goal},
    {"red oil, the yellow the goal needs waiting at the changer, the goal taking red",
     With(Facts(4, 0, 3, 2), [](GuideFacts& f) { f.changerYellow = 2; }), GuidePlace::Goal},
    {"yellow oil the goal asks for", Facts(0, 3, 0, 5), GuidePlace::Goal},
    {"yellow oil the goal no longer asks for, red still asked",
     With(Facts(0, 3, 2, 0), [](GuideFacts& f) { f.pileHasOil = true; }), GuidePlace::Pile},
    {"yellow waiting at the changer that the goal needs",
     With(Facts(0, 0, 0, 4), [](GuideFacts& f) { f.changerYellow = 2; }),
     GuidePlace::ChangerOutput},
    {"yellow waiting, but the backpack is full of red the goal takes",
     With(Facts(8, 0, 5, 2),
          [](GuideFacts& f) {
            f.changerYellow = 3;
            f.backpackFull = true;
          }),
     GuidePlace::Goal},
    {"empty backpack and a jetpack grade affordable",
     With(Facts(0, 0, 10, 8),
          [](GuideFacts& f) {
            f.pileHasOil = true;
            f.jetpackAffordable = true;
            f.padAffordable = true;
          }),
     GuidePlace::JetpackShop},
    {"empty backpack and a pad affordable",
     With(Facts(0, 0, 10, 8),
          [](GuideFacts& f) {
            f.pileHasOil = true;
            f.padAffordable = true;
          }),
     GuidePlace::Pad},
    {"carrying yellow the goal asks for beats money to spend",
     With(Facts(0, 2, 0, 2), [](GuideFacts& f) { f.jetpackAffordable = true; }), GuidePlace::Goal},
    {"the goal met, nothing to buy", Facts(0, 0, 0, 0), GuidePlace::None},
    {"a full backpack of oil nobody asks for",
     With(Facts(6, 0, 0, 0),
          [](GuideFacts& f) {
            f.backpackFull = true;
            f.intakeHasRoom = false;
          }),
     GuidePlace::None},
};

TEST(GuideChoice, PointsToTheNextUsefulPlace) {
  for (const Case& c : kCases)
    EXPECT_EQ(ChooseGuidePlace(c.facts), c.wanted) << c.name;
}

}  // namespace
