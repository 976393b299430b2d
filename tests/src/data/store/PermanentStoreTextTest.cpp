/*
 * Checks that Store::PermanentStoreText::Write and the generic engine::json::ToText turn the same
 * record into identical strings. One test fills a record and compares the two texts, then does the
 * same with a default-built record. The other looks closely at zeros and the smallest doubles, and
 * also holds part of the result against literal text, because a bare comparison would pass if both
 * writers dropped a sign.
 */
#include "data/store/PermanentStoreText.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/store/PermanentStore.h"

namespace {

using Store::PermanentStore;

// The fast writer must give exactly the mapper's text, for every field and odd values too.
TEST(PermanentStoreTextTest, MatchesTheMapperForEveryField) {
  PermanentStore s;
  // Quotes and backslashes need escaping in JSON, and the ü lies outside ASCII.
  s.schemeVersion = "0.1 \"quoted\" \\ ü";
  s.stageIndex = -3;
  s.stageIsInitialized = true;
  s.nextGamePhase = GamePhase::Run;
  s.money = std::numeric_limits<std::int64_t>::min();
  // JSON has no number for NaN, so whatever the mapper puts there is the expected text.
  s.highScoreByStage = {0.0,  1.5, 1e21, 123.456789012345, std::numeric_limits<double>::quiet_NaN(),
                        -0.25};
  // From here the counts run 1, 2, 3 up to 31 without a repeat, so two swapped fields change the
  // text.
  s.player.stock = {1, 2, {3, 4}, {5}};
  s.player.soldDonuts = {6, 7};
  s.player.capacityGrade = 8;
  s.player.speedGrade = 9;
  s.player.jetpackGrade = 10;
  s.oilJack.maxGrade = 11;
  s.oilJack.grade = 12;
  s.oilJack.contributions = {13, 14};
  s.oilJack.isActive = true;
  s.oilJack.stock = {{}, 15, 16};
  s.oilChanger.stock = {{17}, 18, 19};
  s.goal.chargedCounts = {20, 21};
  s.playerShop.grade = 22;
  s.donutsFactories.resize(2);
  s.donutsFactories[1].stock.sources = {23, 24};
  s.donutsFactories[1].isActive = true;
  s.gardens.resize(1);
  s.gardens[0].contributions = {25};
  s.fruitsAreas1.resize(1);
  s.fruitsAreas2.resize(2);
  s.fruitsAreas4.resize(1);
  s.fruitsAreas4[0].maxGrade = 26;
  s.factoryShop.contributions = {27};
  s.directSalesTables.resize(1);
  s.directSalesTables[0].isActive = true;
  s.directSalesTables[0].grade = 28;
  s.workers.resize(1);
  s.workers[0].stock.distributions = 29;
  s.stats.jumpCountTotal = 30;
  s.stats.putToGoalOilReceiverCountInStage = 31;
  s.forgotToUpgradeJetpack = true;
  EXPECT_EQ(Store::PermanentStoreText::Write(s), engine::json::ToText(s));

  const PermanentStore empty;
  EXPECT_EQ(Store::PermanentStoreText::Write(empty), engine::json::ToText(empty));
}

TEST(PermanentStoreTextTest, HighScoresOfZeroOfEitherSignMatchTheMapper) {
  PermanentStore s;
  // -0.0 == 0.0 is true, so a shortcut for zero must look at the sign bit; 5e-324 is the smallest
  // positive double and must not pass for zero.
  s.highScoreByStage = {0.0, -0.0, 0.0, 5e-324, -5e-324};
  EXPECT_EQ(Store::PermanentStoreText::Write(s), engine::json::ToText(s));
  EXPECT_NE(Store::PermanentStoreText::Write(s).find("[0.0,-0.0,0.0,"), std::string::npos);
}

}  // namespace
