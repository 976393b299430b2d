// A stage's report line: every field in its order, seconds and metres to the thousandth, one
// entry per run and per purchase.
#include "tools/bot/StageRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(StageRecord, BecomesOneJsonLineWithItsFieldsInOrder) {
  bot::StageRecord r;
  r.stage = 2;
  r.cleared = true;
  // More digits than the report keeps, so that rounding shows: 114.06666 becomes 114.067, where
  // cutting off would give 114.066.
  r.gameSeconds = 114.06666;
  r.idleSeconds = 84.73333;
  r.waitingSeconds = 6.26667;
  // 132.2104 rounds to 132.210 and prints as 132.21, since the dump drops trailing zeros.
  r.distances = {103.0081, 132.2104};
  r.judgements = {"Perfect", "Great"};
  r.moneyEarned = 335;
  r.moneySpent = 250;
  r.purchases = {{"jetpack", 2, 250}};
  r.wallSeconds = 0.21834;
  // Comparing the whole text pins the order of the keys too. No line above sets runs; its 2
  // matches the two distances and two judgements.
  EXPECT_EQ(r.ToJson().dump(),
            R"({"stage":2,"cleared":true,"gameSeconds":114.067,"idleSeconds":84.733,)"
            R"("waitingSeconds":6.267,"runs":2,)"
            R"("distances":[103.008,132.21],"judgements":["Perfect","Great"],"moneyEarned":335,)"
            R"("moneySpent":250,"purchases":[{"item":"jetpack","level":2,"price":250}],)"
            R"("wallSeconds":0.218})");
}

TEST(StageRecord, AStageWithoutRunsHasEmptyLists) {
  bot::StageRecord r;
  r.stage = 3;
  // Empty lists stay in the line as [], neither null nor left out, and zero seconds print as 0.0.
  EXPECT_EQ(r.ToJson().dump(),
            R"({"stage":3,"cleared":false,"gameSeconds":0.0,"idleSeconds":0.0,)"
            R"("waitingSeconds":0.0,"runs":0,)"
            R"("distances":[],"judgements":[],"moneyEarned":0,"moneySpent":0,"purchases":[],)"
            R"("wallSeconds":0.0})");
}

}  // namespace
