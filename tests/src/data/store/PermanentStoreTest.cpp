/*
 * Stores game records as JSON text in a temporary preference store, alters that text and checks
 * what loading makes of it: lists padded or cut, values brought into range, or a new record with
 * the unreadable text kept aside. SetUp loads small master tables and sets the build's list sizes
 * first, because a load measures the record against both. Many tests go from StoreEdited to Loaded
 * and then check the record and the warnings logged. The later tests cover when a save writes the
 * key, when it reaches the disk, and which state survives a new stage or phase.
 */
#include "data/store/PermanentStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <regex>

#include <nlohmann/json.hpp>

#include "data/store/PermanentStoreText.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "tests/src/support/MasterTexts.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using Store::PermanentStore;
using testing_support::TempPrefs;

// `count` grade rows {"grade":1,<fields>} ... {"grade":count,<fields>} of a grade file.
std::string GradeRows(int count, const std::string& fields) {
  // The rows differ in the grade number alone. The fields are pasted in as they are, so they must
  // be the inside of a JSON object without its braces: a count of 2 with "a":5 gives
  // [{"grade":1,"a":5},{"grade":2,"a":5}]. A count of 0 gives an empty array.
  std::string rows;
  for (int g = 1; g <= count; ++g)
    rows +=
        (g > 1 ? "," : "") + std::string("{\"grade\":") + std::to_string(g) + "," + fields + "}";
  return "[" + rows + "]";
}

// A game of 10 stages with two donut factories, three gardens, two units per fruit area, two
// sales tables and one worker; 3 player grades, 3 oil jack grades, 2 oil changer grades, 2 donut
// factory grades and 6 jetpack grades.
// A saved field damaged by edit, and what the load must make of it (check).
struct RepairCase {
  const char* field;  // the saved field, as the warning names it
  std::function<void(nlohmann::json&)> edit;
  // Runs twice per case: on the damaged record as loaded, and on the record read back after that
  // one was saved.
  std::function<void(const Store::PermanentStore&)> check;
};

// Gives a test its own preference store, master tables and sizes. The sizes are static settings of
// PermanentStore, so SetUp assigns them again for every test and does not rely on what an earlier
// one left.
class PermanentStoreTest : public ::testing::Test {
 protected:
  // The record with the case's damage loads repaired with one warning naming the field, the
  // rest of it (money) as saved; what is saved back loads again without a warning.
  void ExpectRepairedWithOneWarning(const RepairCase& c) {
    SCOPED_TRACE(c.field);
    StoreEdited([&](nlohmann::json& j) {
      // Money is stored in the same text as the damage. Finding 500 after the load shows that the
      // field was repaired and the record was not thrown away for a new one.
      j["money"] = 500;
      c.edit(j);
    });
    // The capture starts after StoreEdited, which loads a record itself; messages from that load
    // do not belong to the count.
    engine::LogCapture log;
    Store::PermanentStore s = Loaded();
    c.check(s);
    EXPECT_EQ(s.money, 500);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.field));
    // The repaired record is saved and loaded again, and this second load has to be silent, so a
    // player is not warned about the same damage at the next start. Without the Clear, the first
    // warning would still be counted.
    s.Save(false);
    log.Clear();
    c.check(Loaded());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  }

  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // the warnings are checked, not shown
    // The row counts chosen here set the highest grade a saved record may hold: 3 rows allow the
    // grades 0 to 2, 2 rows allow 0 and 1, and the 6 jetpack rows allow 0 to 5. The rows of a
    // table are alike apart from the grade, so the stock limits do not depend on it.
    testing_support::MasterTexts(10)
        .Set("playerGrades", GradeRows(3, R"("speed":5,"maxStocks":10,"maxStackHeight":5)"))
        .Set(
            "oilJackGrades",
            GradeRows(3, R"("minStageNumber":1,"processCountPerMin":30,"maxStocksDistribution":8)"))
        .Set("oilChangerGrades",
             GradeRows(2, R"("minStageNumber":1,"processCountPerMin":20,"maxStocksSource":6,)"
                          R"("maxStocksProcessing":1,"maxStocksDistribution":6)"))
        .Set("donutsFactoryGrades", GradeRows(2, R"("processCountPerMin":10)"))
        .Set("jetpackGrades",
             GradeRows(6, R"("minStageNumber":1,"flyingDistance":100,"requiredOil01":10,)"
                          R"("requiredOil02":10)"))
        .Load();
    // Saved lists are padded or cut to these sizes. The high-score list has no setter here: its
    // length of 10 follows from the stages of the master tables.
    PermanentStore::SetMaxGardensCount(3);
    PermanentStore::SetMaxFruitsAreasCount(2);
    PermanentStore::SetDonutsFactoriesCount(2);
    PermanentStore::SetDonutsTypesCount(10);
    PermanentStore::SetToppingTypesCount(20);
    PermanentStore::SetDirectSalesTablesCount(2);
    PermanentStore::SetMaxWorkersCount(1);
  }

  // The level is set on the Log class and not on an object, so it would outlast the test if it
  // were not put back.
  void TearDown() override { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }

  // The text of a fresh record of this build, edited by `edit`, stored under the key.
  void StoreEdited(const std::function<void(nlohmann::json&)>& edit) {
    // The load comes first, so edit gets the record the key gives at that moment. With an empty
    // store that is a new record; in a loop of cases it is what the case before left behind, so a
    // case must set the fields it depends on.
    PermanentStore fresh;
    fresh.LoadFromPlayerPrefs();
    auto json = nlohmann::json::parse(engine::json::ToText(fresh));
    edit(json);
    // The text goes straight into the store and not through Save, so it can hold values and shapes
    // that a record in memory could not.
    prefs_.store().SetString(PermanentStore::PlayerPrefsKey, json.dump());
  }

  // Loads into a new object, so a value left from an earlier record cannot hide that the text
  // lacks it.
  PermanentStore Loaded() {
    PermanentStore store;
    store.LoadFromPlayerPrefs();
    return store;
  }

  // The keys of the kept unreadable copies, oldest first.
  std::vector<std::string> UnreadableCopyKeys() {
    // The time in a key has a fixed number of digits, so keys in name order are also in order of
    // age. The single key of older builds does not match this prefix: a test below stores a text
    // under it and still counts three copies.
    return prefs_.store().KeysWithPrefix(PermanentStore::UnreadableKeyPrefix);
  }

  TempPrefs prefs_;  // the preference store of the test
};

TEST_F(PermanentStoreTest, NoSavedTextGivesANewRecordOfTheBuildsSizes) {
  const PermanentStore s = Loaded();
  EXPECT_EQ(s.schemeVersion, "0.1");
  EXPECT_EQ(s.stageIndex, 0);
  EXPECT_EQ(s.nextGamePhase, GamePhase::Idle);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(s.highScoreByStage, std::vector<double>(10, 0.0));
  // Two counts, one for each of the two oil amounts of a jetpack grade.
  EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0}));
  EXPECT_EQ(s.player.stock.donuts.size(), 10u);
  EXPECT_EQ(s.player.stock.toppings.size(), 20u);
  EXPECT_EQ(s.player.soldDonuts.size(), 10u);
  // The oil jack and the oil changer start active, while the second donut factory does not. The
  // number of sources belongs to the kind of facility: none for the jack, one for the changer, two
  // for a factory.
  EXPECT_TRUE(s.oilJack.isActive);
  EXPECT_TRUE(s.oilJack.stock.sources.empty());
  EXPECT_TRUE(s.oilChanger.isActive);
  EXPECT_EQ(s.oilChanger.stock.sources, (std::vector<int>{0}));
  ASSERT_EQ(s.donutsFactories.size(), 2u);
  EXPECT_EQ(s.donutsFactories[1].stock.sources, (std::vector<int>{0, 0}));
  EXPECT_FALSE(s.donutsFactories[1].isActive);
  EXPECT_EQ(s.gardens.size(), 3u);
  EXPECT_EQ(s.fruitsAreas4.size(), 2u);
  EXPECT_EQ(s.directSalesTables.size(), 2u);
  EXPECT_EQ(s.workers.size(), 1u);
  EXPECT_FALSE(s.stageIsInitialized);
}

TEST_F(PermanentStoreTest, SavedRecordsArePaddedClampedAndSchemeChecked) {
  using nlohmann::json;
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    std::function<void(const PermanentStore&)> check;
  };
  // These changes are normal and must pass without a warning: another scheme, a stage index out of
  // range, short lists and an absent phase. Values that need a warning have tests of their own
  // below.
  const Case cases[] = {
      {"another scheme keeps only the stage index",
       [](json& j) {
         // With a different scheme, the money and the grades are dropped and the stage index alone
         // is carried over. Grade 3 would be out of range for the three jack rows, but since it is
         // not taken over, no warning is expected for it either.
         j["schemeVersion"] = "0.0";
         j["stageIndex"] = 4;
         j["money"] = 500;
         j["oilJack"]["grade"] = 3;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.stageIndex, 4);
         EXPECT_EQ(s.money, 0);
         EXPECT_EQ(s.oilJack.grade, 0);
         EXPECT_EQ(s.schemeVersion, "0.1");
       }},
      {"stage index past the last stage", [](json& j) { j["stageIndex"] = 12; },
       [](const PermanentStore& s) { EXPECT_EQ(s.stageIndex, 9); }},
      {"negative stage index, other scheme",
       [](json& j) {
         // The index carried over from another scheme is clamped as well: -2 becomes 0, just as 12
         // becomes 9 in the case above.
         j["stageIndex"] = -2;
         j["schemeVersion"] = "0.2";
       },
       [](const PermanentStore& s) { EXPECT_EQ(s.stageIndex, 0); }},
      {"short lists are padded, what is there is kept",
       [](json& j) {
         // Three scores grow to ten: the saved ones keep their places, and index 3 onwards is
         // filled with 0.
         j["highScoreByStage"] = {1.5, 2.5, 3.5};
         j["oilChanger"]["stock"]["sources"] = json::array();
         // The one saved factory has nothing but a stock with a single source. Its absent fields
         // take their defaults, its sources grow from {5} to {5, 0}, and a second factory is added
         // whole.
         j["donutsFactories"] = {{{"stock", {{"sources", {5}}}}}};
         j["goal"]["chargedCounts"] = {7};
         j["player"]["stock"]["donuts"] = {1, 2};
         j["gardens"] = json::array();
       },
       [](const PermanentStore& s) {
         ASSERT_EQ(s.highScoreByStage.size(), 10u);
         EXPECT_EQ(s.highScoreByStage[2], 3.5);
         EXPECT_EQ(s.highScoreByStage[3], 0.0);
         EXPECT_EQ(s.oilChanger.stock.sources, (std::vector<int>{0}));
         ASSERT_EQ(s.donutsFactories.size(), 2u);
         EXPECT_EQ(s.donutsFactories[0].stock.sources, (std::vector<int>{5, 0}));
         EXPECT_EQ(s.donutsFactories[1].stock.sources, (std::vector<int>{0, 0}));
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{7, 0}));
         EXPECT_EQ(s.player.stock.donuts[1], 2);
         EXPECT_EQ(s.player.stock.donuts.size(), 10u);
         EXPECT_EQ(s.gardens.size(), 3u);
       }},
      {"lists of the build's sizes are kept",
       [](json& j) {
         j["highScoreByStage"] = std::vector<double>(10, 1.0);
         j["goal"]["chargedCounts"] = {3, 4};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.highScoreByStage, std::vector<double>(10, 1.0));
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{3, 4}));
         EXPECT_EQ(s.workers.size(), 1u);
       }},
      {"grades within the master tables are kept",
       [](json& j) {
         // These are the highest grades the tables from SetUp allow, such as 5 for the six jetpack
         // rows. A limit set one too low would change them here.
         j["oilJack"]["grade"] = 2;
         j["oilChanger"]["grade"] = 1;
         j["player"]["capacityGrade"] = 2;
         j["player"]["speedGrade"] = 2;
         j["player"]["jetpackGrade"] = 5;
         j["donutsFactories"][1]["grade"] = 1;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.oilJack.grade, 2);
         EXPECT_EQ(s.oilChanger.grade, 1);
         EXPECT_EQ(s.player.capacityGrade, 2);
         EXPECT_EQ(s.player.speedGrade, 2);
         EXPECT_EQ(s.player.jetpackGrade, 5);
         EXPECT_EQ(s.donutsFactories[1].grade, 1);
       }},
      {"a record without nextGamePhase is Unspecified", [](json& j) { j.erase("nextGamePhase"); },
       [](const PermanentStore& s) { EXPECT_EQ(s.nextGamePhase, GamePhase::Unspecified); }},
      {"the progress of this scheme is taken over",
       [](json& j) {
         j["stageIsInitialized"] = true;
         // The phase is saved as a number, and 1 is Run. The field order test below finds 2 for
         // the Idle phase of a new record.
         j["nextGamePhase"] = 1;
         // Nine billion does not fit into 32 bits, so the balance has to be read and kept as a
         // 64-bit number.
         j["money"] = 9'000'000'000LL;
         j["player"]["jetpackGrade"] = 4;
         j["stats"]["jumpCountTotal"] = 17;
         j["forgotToUpgradeJetpack"] = true;
       },
       [](const PermanentStore& s) {
         EXPECT_TRUE(s.stageIsInitialized);
         EXPECT_EQ(s.nextGamePhase, GamePhase::Run);
         EXPECT_EQ(s.money, 9'000'000'000LL);
         EXPECT_EQ(s.player.jetpackGrade, 4);
         EXPECT_EQ(s.stats.jumpCountTotal, 17);
         EXPECT_TRUE(s.forgotToUpgradeJetpack);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreEdited(c.edit);
    engine::LogCapture log;
    c.check(Loaded());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // A text that could be read must leave no copy behind, under the key of older builds or under
    // a timed one.
    EXPECT_FALSE(prefs_.store().HasKey(PermanentStore::UnreadablePlayerPrefsKey));
    EXPECT_TRUE(UnreadableCopyKeys().empty());
  }
}

// An explicit null where a list or a nested record of the player is saved reads as an absent
// key: the field keeps its default and is padded, and the rest of the record stands.
TEST_F(PermanentStoreTest, NullListsAndStockReadAsAbsent) {
  using nlohmann::json;
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    std::function<void(const PermanentStore&)> check;
  };
  // Null is accepted for lists and for the stock inside player. A null for player itself makes the
  // whole text unreadable, as a later test shows.
  const Case cases[] = {
      {"highScoreByStage", [](json& j) { j["highScoreByStage"] = nullptr; },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.highScoreByStage, std::vector<double>(10, 0.0));
       }},
      {"player.stock",
       [](json& j) {
         j["player"]["stock"] = nullptr;
         // Set beside the null stock to show that the other fields of player are still read.
         j["player"]["speedGrade"] = 1;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.player.stock.wheat, 0);
         EXPECT_EQ(s.player.stock.donuts, std::vector<int>(10, 0));
         EXPECT_EQ(s.player.stock.toppings, std::vector<int>(20, 0));
         EXPECT_EQ(s.player.speedGrade, 1);
       }},
      {"player.stock.toppings and player.soldDonuts",
       [](json& j) {
         j["player"]["stock"]["toppings"] = nullptr;
         j["player"]["soldDonuts"] = nullptr;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.player.stock.toppings, std::vector<int>(20, 0));
         EXPECT_EQ(s.player.soldDonuts, std::vector<int>(10, 0));
       }},
      {"goal.chargedCounts", [](json& j) { j["goal"]["chargedCounts"] = nullptr; },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0}));
       }},
      {"oilChanger.stock.sources and contributions",
       [](json& j) {
         j["oilChanger"]["stock"]["sources"] = nullptr;
         j["oilChanger"]["contributions"] = nullptr;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.oilChanger.stock.sources, (std::vector<int>{0}));
         // Contributions have no fixed length, so a null leaves them empty and nothing is padded.
         EXPECT_TRUE(s.oilChanger.contributions.empty());
       }},
      {"facility lists",
       [](json& j) {
         j["donutsFactories"] = nullptr;
         j["gardens"] = nullptr;
         j["fruitsAreas3"] = nullptr;
         j["directSalesTables"] = nullptr;
         j["workers"] = nullptr;
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.donutsFactories.size(), 2u);
         EXPECT_EQ(s.gardens.size(), 3u);
         EXPECT_EQ(s.fruitsAreas3.size(), 2u);
         EXPECT_EQ(s.directSalesTables.size(), 2u);
         EXPECT_EQ(s.workers.size(), 1u);
       }},
      {"a null high score stays a non-finite number",
       [](json& j) { j["highScoreByStage"][0] = nullptr; },
       [](const PermanentStore& s) {
         ASSERT_EQ(s.highScoreByStage.size(), 10u);
         // JSON has no way to write NaN, and nlohmann::json writes such a number as null. A null
         // in a list of numbers therefore reads back as NaN and not as 0.
         EXPECT_TRUE(std::isnan(s.highScoreByStage[0]));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Money and stage index are set in the same text, so the checks after the load can tell a
    // record that was read from a new one, where both would be 0.
    StoreEdited([&](json& j) {
      j["money"] = 777;
      j["stageIndex"] = 3;
      c.edit(j);
    });
    engine::LogCapture log;
    const PermanentStore s = Loaded();
    EXPECT_EQ(s.money, 777);
    EXPECT_EQ(s.stageIndex, 3);
    c.check(s);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(UnreadableCopyKeys().empty());
  }
}

// Saved values this build cannot use are brought into range, each with a warning naming it:
// a phase other than Run or Idle (or an unspecified one) becomes Idle, grades are clamped to
// the rows of their master tables.
TEST_F(PermanentStoreTest, OutOfRangePhaseAndGradesAreRepairedWithAWarning) {
  using nlohmann::json;
  using Case = RepairCase;
  // The saved values lie on both sides of the ranges. A grade above the range goes to the last
  // row, so 1000000 becomes 2 for the oil jack, and one below goes to 0. Grade 2 of the oil
  // changer is the smallest bad value, one past its two rows, and would pass if the limit were
  // compared with the row count itself.
  const Case cases[] = {
      {"nextGamePhase", [](json& j) { j["nextGamePhase"] = 99; },
       [](const PermanentStore& s) { EXPECT_EQ(s.nextGamePhase, GamePhase::Idle); }},
      {"nextGamePhase", [](json& j) { j["nextGamePhase"] = -1; },
       [](const PermanentStore& s) { EXPECT_EQ(s.nextGamePhase, GamePhase::Idle); }},
      {"oilJack.grade", [](json& j) { j["oilJack"]["grade"] = 1000000; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilJack.grade, 2); }},
      {"oilJack.grade", [](json& j) { j["oilJack"]["grade"] = -1; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilJack.grade, 0); }},
      {"oilChanger.grade", [](json& j) { j["oilChanger"]["grade"] = 2; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilChanger.grade, 1); }},
      {"player.capacityGrade", [](json& j) { j["player"]["capacityGrade"] = 3; },
       [](const PermanentStore& s) { EXPECT_EQ(s.player.capacityGrade, 2); }},
      {"player.speedGrade", [](json& j) { j["player"]["speedGrade"] = -4; },
       [](const PermanentStore& s) { EXPECT_EQ(s.player.speedGrade, 0); }},
      {"player.jetpackGrade", [](json& j) { j["player"]["jetpackGrade"] = 99; },
       [](const PermanentStore& s) { EXPECT_EQ(s.player.jetpackGrade, 5); }},
      {"donutsFactories[1].grade", [](json& j) { j["donutsFactories"][1]["grade"] = 9; },
       [](const PermanentStore& s) { EXPECT_EQ(s.donutsFactories[1].grade, 1); }},
  };
  for (const Case& c : cases)
    ExpectRepairedWithOneWarning(c);
}

// Lists longer than the build's sizes are cut to them, the first entries kept, with a warning
// naming each list (every autosave would otherwise write the surplus again).
TEST_F(PermanentStoreTest, LongListsAreCutToTheBuildsSizesWithAWarning) {
  using nlohmann::json;
  // Like RepairCase, but the loop below also checks the wording that follows the field name in the
  // warning, and it does not save the record again.
  struct Case {
    const char* field;  // the saved list, as the warning names it
    std::function<void(json&)> edit;
    std::function<void(const PermanentStore&)> check;
  };
  const Case cases[] = {
      {"highScoreByStage",
       [](json& j) {
         // The scores rise by 1.5, so the entries can be told apart. Keeping the first ten ends
         // the list with 1.5 * 9 = 13.5; keeping the last ten would end it with 16.5.
         std::vector<double> scores(12, 0.0);
         for (size_t i = 0; i < scores.size(); ++i)
           scores[i] = 1.5 * static_cast<double>(i);
         j["highScoreByStage"] = scores;
       },
       [](const PermanentStore& s) {
         ASSERT_EQ(s.highScoreByStage.size(), 10u);
         EXPECT_EQ(s.highScoreByStage[9], 13.5);
       }},
      {"player.stock.toppings",
       [](json& j) { j["player"]["stock"]["toppings"] = std::vector<int>(25, 1); },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.player.stock.toppings, std::vector<int>(20, 1));
       }},
      {"player.soldDonuts", [](json& j) { j["player"]["soldDonuts"] = std::vector<int>(11, 2); },
       [](const PermanentStore& s) { EXPECT_EQ(s.player.soldDonuts, std::vector<int>(10, 2)); }},
      {"oilJack.stock.sources", [](json& j) { j["oilJack"]["stock"]["sources"] = {4}; },
       [](const PermanentStore& s) { EXPECT_TRUE(s.oilJack.stock.sources.empty()); }},
      {"oilChanger.stock.sources",
       [](json& j) {
         j["oilChanger"]["stock"]["sources"] = {4, 5};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.oilChanger.stock.sources, (std::vector<int>{4}));
       }},
      {"goal.chargedCounts",
       [](json& j) {
         j["goal"]["chargedCounts"] = {7, 8, 9};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{7, 8}));
       }},
      {"donutsFactories",
       [](json& j) {
         // The mark on the second factory shows which end is cut: after a third one is appended,
         // index 1 must still be the active one.
         j["donutsFactories"][1]["isActive"] = true;
         j["donutsFactories"].push_back(j["donutsFactories"][0]);
       },
       [](const PermanentStore& s) {
         ASSERT_EQ(s.donutsFactories.size(), 2u);
         EXPECT_TRUE(s.donutsFactories[1].isActive);
       }},
      {"donutsFactories[0].stock.sources",
       [](json& j) {
         // The list inside an entry is cut as well, here to the two sources of a factory, and the
         // warning names the entry's index.
         j["donutsFactories"][0]["stock"]["sources"] = {1, 2, 3};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.donutsFactories[0].stock.sources, (std::vector<int>{1, 2}));
       }},
      {"fruitsAreas2",
       [](json& j) {
         // A garden's record is used to fill the fruits area, whose entries have the same shape,
         // so the case need not spell out the fields.
         j["fruitsAreas2"] = json::array({j["gardens"][0], j["gardens"][0], j["gardens"][0]});
       },
       [](const PermanentStore& s) { EXPECT_EQ(s.fruitsAreas2.size(), 2u); }},
      {"workers",
       [](json& j) {
         j["workers"] = json::array({j["workers"][0], j["workers"][0], j["workers"][0]});
       },
       [](const PermanentStore& s) { EXPECT_EQ(s.workers.size(), 1u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    StoreEdited([&](json& j) {
      j["money"] = 500;
      c.edit(j);
    });
    engine::LogCapture log;
    const PermanentStore s = Loaded();
    c.check(s);
    EXPECT_EQ(s.money, 500);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // The word after the field name makes the match exact: "donutsFactories" alone would also be
    // found in a warning about "donutsFactories[0].stock.sources".
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("saved ") + c.field + " has"));
  }
}

// A huge high-score list (200 000 entries) is cut on load, so the autosave text is of normal size.
// Counts that become that many objects at start are held to what the game can hold there (the
// goal's requirement, the facility's capacity at its grade), with a warning naming each field.
TEST_F(PermanentStoreTest, HugeStockCountsAreHeldToWhatTheGameCanHoldWithAWarning) {
  using nlohmann::json;
  using Case = RepairCase;
  // The limits come from the tables in SetUp. A jetpack grade asks for 10 of each oil, the jack
  // gives out at most 8, and the changer holds 6 sources, 1 in process and 6 to give out. The
  // jack's table has no processing field; its limit of 1 is supplied by the master data load.
  const Case cases[] = {
      {"goal.chargedCounts[0]",
       [](json& j) {
         // The first count is the largest 32-bit int and drops to 10. The 3 beside it is in range
         // and must stay, so the entries are judged one by one.
         j["goal"]["chargedCounts"] = {2147483647, 3};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{10, 3}));
       }},
      {"goal.chargedCounts[1]",
       [](json& j) {
         j["goal"]["chargedCounts"] = {4, 100000};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{4, 10}));
       }},
      {"goal.chargedCounts[1]",
       [](json& j) {
         // A negative count is brought up to 0, with the same kind of warning as one that is too
         // large.
         j["goal"]["chargedCounts"] = {0, -7};
       },
       [](const PermanentStore& s) {
         EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0}));
       }},
      {"oilJack.stock.distributions",
       [](json& j) { j["oilJack"]["stock"]["distributions"] = 10000000; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilJack.stock.distributions, 8); }},
      {"oilJack.stock.processing",
       [](json& j) { j["oilJack"]["stock"]["processing"] = 2147483647; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilJack.stock.processing, 1); }},
      {"oilChanger.stock.sources[0]",
       [](json& j) { j["oilChanger"]["stock"]["sources"] = {100000}; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilChanger.stock.sources, std::vector<int>{6}); }},
      {"oilChanger.stock.processing", [](json& j) { j["oilChanger"]["stock"]["processing"] = 50; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilChanger.stock.processing, 1); }},
      {"oilChanger.stock.distributions",
       [](json& j) { j["oilChanger"]["stock"]["distributions"] = 2147483647; },
       [](const PermanentStore& s) { EXPECT_EQ(s.oilChanger.stock.distributions, 6); }},
  };
  for (const Case& c : cases)
    ExpectRepairedWithOneWarning(c);
}

// Money has one way to change, which holds the balance at the int64 limits.
TEST_F(PermanentStoreTest, AddMoneyHoldsTheBalanceAtTheInt64Limits) {
  struct Case {
    std::int64_t before, delta, after;
  };
  // The third case has room for 100 more and adds 120, so the balance stops at the maximum and the
  // surplus of 20 is lost. The last one starts at the smallest int64, written as a subtraction
  // because 9223372036854775808 does not fit a signed literal.
  const Case cases[] = {
      {500, 250, 750},
      {500, -500, 0},
      {9223372036854775707, 120, 9223372036854775807},
      {9223372036854775807, 1, 9223372036854775807},
      {-9223372036854775807 - 1, -1, -9223372036854775807 - 1},
  };
  for (const Case& c : cases) {
    PermanentStore s;
    s.money = c.before;
    // AddMoney returns the balance after the change, which must be the same number the record now
    // holds.
    EXPECT_EQ(s.AddMoney(c.delta), c.after) << c.before << " + " << c.delta;
    EXPECT_EQ(s.money, c.after);
  }
}

TEST_F(PermanentStoreTest, AHugeHighScoreListIsCutAndTheSaveStaysSmall) {
  StoreEdited([](nlohmann::json& j) {
    j["money"] = 777;
    // The first ten entries are kept, so the list still ends up as ten times 1.25 and the money
    // beside it stands.
    j["highScoreByStage"] = std::vector<double>(200'000, 1.25);
  });
  PermanentStore s = Loaded();
  EXPECT_EQ(s.money, 777);
  EXPECT_EQ(s.highScoreByStage, std::vector<double>(10, 1.25));
  s.Save(false);
  // Ten scores stay far below this bound. The uncut list would take about a million characters,
  // since an entry such as "1.25," needs five.
  EXPECT_LT(prefs_.store().GetString(PermanentStore::PlayerPrefsKey).size(), 4000u);
}

// An unreadable text gives a new record, but it is kept aside first and a warning says so.
TEST_F(PermanentStoreTest, UnreadableTextIsKeptAsideAndANewRecordIsUsed) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::string valid;
  {
    // The valid text holds money 1234 and stage 3, which are not the defaults. If some of a
    // damaged text were taken over, the zeros expected below would not be found.
    PermanentStore s = Loaded();
    s.money = 1234;
    s.stageIndex = 3;
    valid = engine::json::ToText(s);
  }
  // Builds the valid text without one top-level key. The text stays correct JSON, so the load has
  // to notice the missing record itself.
  auto without = [&](const char* key) {
    auto j = nlohmann::json::parse(valid);
    j.erase(key);
    return j.dump();
  };
  auto withoutStock = [&](const char* key) {
    auto j = nlohmann::json::parse(valid);
    j[key].erase("stock");
    return j.dump();
  };
  // Beyond broken JSON, these cases show what a record cannot do without: player, goal and the
  // stock of the oil jack. A list that is null or short is padded instead.
  const Case cases[] = {
      {"garbage", "\x01\x02not json at all"},
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"wrong type", R"({"schemeVersion":"0.1","stageIndex":"three"})"},
      {"a nested record is null",
       [&] {
         auto j = nlohmann::json::parse(valid);
         j["player"] = nullptr;
         return j.dump();
       }()},
      {"player missing", without("player")},
      {"goal missing", without("goal")},
      {"oil jack stock missing", withoutStock("oilJack")},
      {"not an object", "[1, 2, 3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Copies from the case before are deleted, so the count of one below belongs to this text.
    for (const std::string& key : UnreadableCopyKeys())
      prefs_.store().DeleteKey(key);
    prefs_.store().SetString(PermanentStore::PlayerPrefsKey, c.text);
    engine::LogCapture log;
    PermanentStore s = Loaded();
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.stageIndex, 0);
    EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0}));
    EXPECT_EQ(s.donutsFactories.size(), 2u);
    const std::vector<std::string> keys = UnreadableCopyKeys();
    ASSERT_EQ(keys.size(), 1u);
    // The warning must quote the key of the copy, as that is how someone reading the log can find
    // the old text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"" + keys[0] + "\""));

    // The first autosave replaces the record; the unreadable text survives beside it.
    s.Save(true);
    // Reopening drops what was not flushed, so the copy found next has really reached the disk.
    prefs_.Reopen();
    EXPECT_EQ(prefs_.store().GetString(keys[0]), c.text);
    EXPECT_EQ(Loaded().money, 0);
  }
}

// Each unreadable text is kept under its own key named by the UTC time it was found (a suffix
// tells apart those of one second); the newest three stay, the oldest go first, and the single
// key of older builds is left alone.
TEST_F(PermanentStoreTest, UnreadableTextsKeepTheNewestThreeUnderTimedKeys) {
  // Stored under the key of older builds to show that neither keeping a copy nor removing old ones
  // touches it.
  prefs_.store().SetString(PermanentStore::UnreadablePlayerPrefsKey, "FROM AN OLDER BUILD");
  // Eight digits of date, a T, six digits of time and a Z, then a two-digit suffix if that name is
  // already taken.
  const std::regex keyForm(R"(PermanentStore\.unreadable\.\d{8}T\d{6}Z(-\d{2})?)");
  engine::LogCapture log;
  const std::vector<std::string> texts = {"FIRST", "SECOND", "THIRD", "FOURTH"};
  for (const std::string& text : texts) {
    // The load puts the text aside, and the save then overwrites the key with a new record. The
    // four rounds run quickly and may fall within one second, which is why the key form has to
    // allow the suffix.
    prefs_.store().SetString(PermanentStore::PlayerPrefsKey, text);
    Loaded().Save(false);
  }
  prefs_.Reopen();  // the copies were flushed when they were kept

  const std::vector<std::string> keys = UnreadableCopyKeys();
  ASSERT_EQ(keys.size(), 3u);
  std::vector<std::string> kept;
  for (const std::string& key : keys) {
    EXPECT_TRUE(std::regex_match(key, keyForm)) << key;
    kept.push_back(prefs_.store().GetString(key));
  }
  // The fourth copy pushes out the oldest, so FIRST is gone and the rest are in the order they
  // were found.
  EXPECT_EQ(kept, (std::vector<std::string>{"SECOND", "THIRD", "FOURTH"}));
  EXPECT_EQ(prefs_.store().GetString(PermanentStore::UnreadablePlayerPrefsKey),
            "FROM AN OLDER BUILD");
  std::vector<std::string> warnings;
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
  // There is one warning per unreadable text, so four are logged although three copies remain. The
  // last one must name the newest key.
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_NE(warnings.back().find("\"" + keys.back() + "\""), std::string::npos) << warnings.back();
}

TEST_F(PermanentStoreTest, AnUnreadableCopyIsStampedWithTheScenesWallClock) {
  // A replayed session pins the clock to its recording's start, so its copies get the same keys.
  engine::Scene::RequireActive().Emplace<engine::WallClock>(1738367999);
  prefs_.store().SetString(PermanentStore::PlayerPrefsKey, "NOT JSON");
  Loaded();
  // The clock's value counts seconds since 1970 and is the last second of January 2025 in UTC. A
  // key made in a time zone ahead of UTC, or rounded up, would already show February.
  EXPECT_EQ(UnreadableCopyKeys(),
            (std::vector<std::string>{"PermanentStore.unreadable.20250131T235959Z"}));
}

// Whatever damage the text has, loading never fails outward and always leaves a usable record.
TEST_F(PermanentStoreTest, DamagedTextsNeverFailOutward) {
  PermanentStore s = Loaded();
  s.money = 99;
  const std::string valid = engine::json::ToText(s);
  // Three kinds of damage are tried at every 29th byte: the text cut short, one byte replaced by a
  // closing brace, and an inserted 0xff, which is never valid in UTF-8. The first cut is at 0, so
  // the empty text is covered too.
  for (size_t cut = 0; cut < valid.size(); cut += 29) {
    for (const std::string& text :
         {valid.substr(0, cut), valid.substr(0, cut) + "}" + valid.substr(cut + 1),
          valid.substr(0, cut) + "\xff" + valid.substr(cut)}) {
      prefs_.store().SetString(PermanentStore::PlayerPrefsKey, text);
      PermanentStore loaded;
      ASSERT_NO_THROW(loaded.LoadFromPlayerPrefs()) << text;
      // The text was either read (99) or replaced by a new record (0). The sizes after it must
      // hold in both cases, since the game indexes these lists.
      EXPECT_TRUE(loaded.money == 0 || loaded.money == 99);
      EXPECT_GE(loaded.highScoreByStage.size(), 10u);
      EXPECT_GE(loaded.goal.chargedCounts.size(), 2u);
      EXPECT_GE(loaded.oilChanger.stock.sources.size(), 1u);
      EXPECT_GE(loaded.donutsFactories.size(), 2u);
      EXPECT_GE(loaded.player.stock.toppings.size(), 20u);
    }
  }
}

TEST_F(PermanentStoreTest, SaveWritesTheTextAndOnlyAFlushMakesItDurable) {
  PermanentStore s = Loaded();
  s.money = 42;
  s.Save(false);
  EXPECT_EQ(Loaded().money, 42);  // in the store's memory
  // Reopen reads the store from disk again and so loses what was saved without a flush.
  prefs_.Reopen();
  EXPECT_EQ(Loaded().money, 0);  // but not on disk

  // The record has not changed since its last save, yet its text has to be written again, as the
  // reopened store no longer has it.
  s.Save(true);
  prefs_.Reopen();
  EXPECT_EQ(Loaded().money, 42);

  // Clear removes the key from the store and also sets the record itself back to its defaults.
  s.Clear();
  EXPECT_FALSE(prefs_.store().HasKey(PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(s.money, 0);
}

// What happens between a record's save and its next one, and whether that next save writes
// the key again (otherwise a text put there behind the record's back stays).
struct SaveBetween {
  const char* what;
  // Gets the record right after it was saved, before the marker text is put under its key.
  std::function<void(PermanentStore& s)> between;
  bool writes;
};

TEST_F(PermanentStoreTest, ASaveWritesTheKeyOnlyWhenTheRecordChangedOrSomethingElseWroteIt) {
  // Serves as a marker: if it is still under the key after the second save, that save did not
  // write the key.
  const std::string untouched = "{\"left\":\"as it was\"}";
  // A save may be skipped while the record equals its last saved state. Three cases change nothing
  // in the record's values that were saved or go around it, yet still need a write: another record
  // has saved meanwhile, or this one was cleared or loaded again and no longer counts as saved.
  const SaveBetween cases[] = {
      {"nothing", [](PermanentStore&) {}, false},
      {"a flushing save of nothing", [](PermanentStore& s) { s.Save(true); }, false},
      {"money earned", [](PermanentStore& s) { s.AddMoney(5); }, true},
      {"a count in a list raised", [](PermanentStore& s) { s.oilJack.stock.distributions = 3; },
       true},
      {"a high score beaten", [](PermanentStore& s) { s.highScoreByStage.at(2) = 61.5; }, true},
      {"another record saved",
       [](PermanentStore&) {
         PermanentStore other;
         other.money = 99;
         other.Save(false);
       },
       true},
      {"the record cleared", [](PermanentStore& s) { s.Clear(); }, true},
      {"the record loaded again", [](PermanentStore& s) { s.LoadFromPlayerPrefs(); }, true},
  };
  for (const SaveBetween& c : cases) {
    SCOPED_TRACE(c.what);
    PermanentStore s = Loaded();
    s.money = 10;
    s.Save(false);
    c.between(s);
    // The text is put in place directly, which a record does not notice; the "nothing" case
    // depends on that. A save made by another record, in contrast, does count as a change.
    prefs_.store().SetString(PermanentStore::PlayerPrefsKey, untouched);
    s.Save(false);
    const std::string text = prefs_.store().GetString(PermanentStore::PlayerPrefsKey);
    if (c.writes)
      EXPECT_EQ(text, Store::PermanentStoreText::Write(s));
    else
      EXPECT_EQ(text, untouched);
  }
}

TEST_F(PermanentStoreTest, ACopyOfASavedRecordWritesAtItsFirstSave) {
  PermanentStore s = Loaded();
  s.money = 10;
  s.Save(false);
  // The copy has the same values but does not take over the knowledge that they were saved. It
  // therefore writes over the "{}" at its first save, and 10 is read back. Being const, it also
  // shows that Save can be called on a const record.
  const PermanentStore copy = s;
  prefs_.store().SetString(PermanentStore::PlayerPrefsKey, "{}");
  copy.Save(false);
  EXPECT_EQ(Loaded().money, 10);
}

TEST_F(PermanentStoreTest, AFlushWithNothingChangedStillMakesTheLastSaveDurable) {
  PermanentStore s = Loaded();
  s.money = 7;
  s.Save(false);
  s.Save(true);  // the same record: the text stays, the store still goes to disk
  // If the flush were skipped together with the unchanged text, the 7 would exist in memory alone
  // and be lost here.
  prefs_.Reopen();
  EXPECT_EQ(Loaded().money, 7);
}

TEST_F(PermanentStoreTest, SavedTextKeepsTheDeclaredFieldOrder) {
  PermanentStore s = Loaded();
  s.Save(false);
  // The ordered type keeps the keys as they stand in the text. Plain nlohmann::json sorts them by
  // name, so the order could not be checked with it.
  const auto saved =
      nlohmann::ordered_json::parse(prefs_.store().GetString(PermanentStore::PlayerPrefsKey));
  std::vector<std::string> keys;
  for (const auto& [key, value] : saved.items())
    keys.push_back(key);
  // A new field of the record has to be added here at the place where it is written.
  const std::vector<std::string> expected = {"schemeVersion",
                                             "stageIndex",
                                             "stageIsInitialized",
                                             "nextGamePhase",
                                             "money",
                                             "highScoreByStage",
                                             "player",
                                             "oilJack",
                                             "oilChanger",
                                             "goal",
                                             "playerShop",
                                             "donutsFactories",
                                             "gardens",
                                             "fruitsAreas1",
                                             "fruitsAreas2",
                                             "fruitsAreas3",
                                             "fruitsAreas4",
                                             "factoryShop",
                                             "directSalesTables",
                                             "workers",
                                             "stats",
                                             "forgotToUpgradeJetpack"};
  EXPECT_EQ(keys, expected);
  // Base-record fields come first; enums are integers.
  std::vector<std::string> factoryKeys;
  for (const auto& [key, value] : saved["oilJack"].items())
    factoryKeys.push_back(key);
  EXPECT_EQ(factoryKeys,
            (std::vector<std::string>{"maxGrade", "grade", "contributions", "isActive", "stock"}));
  EXPECT_EQ(saved["nextGamePhase"], 2);
}

// A record written by Save in one process reads back identically in another.
TEST_F(PermanentStoreTest, RoundTripAcrossProcesses) {
  // The child process saves and the parent loads, so the two can share nothing but the file on
  // disk.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PermanentStore s = Loaded();
    // The values stay within the sizes and limits from SetUp, such as 9 and 4 against a goal of 10
    // each. Values outside them would be repaired on load, and the two texts would then differ.
    s.stageIndex = 7;
    s.stageIsInitialized = true;
    s.nextGamePhase = GamePhase::Run;
    s.money = 123'456'789'012LL;
    s.highScoreByStage[7] = 345.678901234;
    s.player.stock.wheat = 3;
    s.player.stock.toppings[19] = 2;
    s.player.jetpackGrade = 5;
    s.oilJack.grade = 2;
    s.oilJack.contributions = {40};
    s.oilChanger.stock = {{4}, 1, 6};
    s.goal.chargedCounts = {9, 4};
    s.donutsFactories[1].isActive = true;
    s.directSalesTables[0].isActive = true;
    s.stats.putToGoalOilReceiverCountTotal = 99;
    s.forgotToUpgradeJetpack = true;
    s.Save(true);
    // The exit code tells the parent about failures, since the child's own test results stay in
    // its memory. _exit skips the normal clean-up, so the child does not run the fixture's
    // destructors on the store that the parent still uses.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so WIFEXITED is checked before the code is read.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The parent opened its store before the child wrote to it, so it has to read the file again.
  prefs_.Reopen();
  const std::string written = prefs_.store().GetString(PermanentStore::PlayerPrefsKey);
  const PermanentStore loaded = Loaded();
  // Comparing the whole text covers the fields that are not checked one by one below, and the
  // score with nine decimals must come back without any rounding.
  EXPECT_EQ(engine::json::ToText(loaded), written);
  EXPECT_EQ(loaded.money, 123'456'789'012LL);
  EXPECT_EQ(loaded.highScoreByStage[7], 345.678901234);
  EXPECT_EQ(loaded.nextGamePhase, GamePhase::Run);
}

TEST_F(PermanentStoreTest, InitializeStageResetsOnlyThePerStageState) {
  PermanentStore s = Loaded();
  s.money = 700;
  s.player.speedGrade = 1;
  s.player.capacityGrade = 2;
  s.player.jetpackGrade = 3;
  s.player.stock.wheat = 5;
  s.player.soldDonuts[0] = 4;
  s.oilJack.grade = 2;
  s.oilJack.stock = {{}, 1, 6};
  s.oilChanger.grade = 1;
  s.oilChanger.stock = {{3}, 1, 2};
  // Three counts instead of the usual two: the reset must set them to 0 and leave the length as it
  // is.
  s.goal.chargedCounts = {5, 6, 7};
  // A default factory has not been padded by a load, so the two zeros expected for its sources
  // below must come from InitializeStage.
  s.donutsFactories[0] = {};
  s.donutsFactories[0].maxGrade = 2;
  s.donutsFactories[0].grade = 2;
  s.donutsFactories[0].isActive = true;
  s.donutsFactories[0].contributions = {1};
  s.gardens[1].grade = 1;
  s.fruitsAreas3[0].contributions = {2};
  s.factoryShop.grade = 1;
  s.playerShop.grade = 1;
  s.directSalesTables[1].maxGrade = 1;
  s.directSalesTables[1].isActive = true;
  s.stats.jumpCountInStage = 3;

  s.InitializeStage();
  EXPECT_TRUE(s.stageIsInitialized);
  // Money and the player's three grades carry over into the next stage, while the stock and the
  // sold donuts go back to zeros in lists of full length.
  EXPECT_EQ(s.money, 700);
  EXPECT_EQ(s.player.speedGrade, 1);
  EXPECT_EQ(s.player.capacityGrade, 2);
  EXPECT_EQ(s.player.jetpackGrade, 3);
  EXPECT_EQ(s.player.stock.wheat, 0);
  EXPECT_EQ(s.player.stock.donuts.size(), 10u);
  EXPECT_EQ(s.player.soldDonuts, std::vector<int>(10, 0));
  // The oil jack and the oil changer keep their grades and lose their stock, whereas a donut
  // factory goes back to grade 0.
  EXPECT_EQ(s.oilJack.grade, 2);
  EXPECT_TRUE(s.oilJack.stock.sources.empty());
  EXPECT_EQ(s.oilJack.stock.distributions, 0);
  EXPECT_EQ(s.oilChanger.grade, 1);
  EXPECT_EQ(s.oilChanger.stock.sources, (std::vector<int>{0}));
  EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0, 0}));
  // The highest grade of a factory stays at 2 while its grade, contributions and active state are
  // reset. A sales table, checked below, loses its highest grade as well.
  EXPECT_EQ(s.donutsFactories[0].maxGrade, 2);
  EXPECT_EQ(s.donutsFactories[0].grade, 0);
  EXPECT_FALSE(s.donutsFactories[0].isActive);
  EXPECT_TRUE(s.donutsFactories[0].contributions.empty());
  EXPECT_EQ(s.donutsFactories[0].stock.sources, (std::vector<int>{0, 0}));
  EXPECT_EQ(s.gardens[1].grade, 0);
  EXPECT_TRUE(s.fruitsAreas3[0].contributions.empty());
  EXPECT_EQ(s.factoryShop.grade, 0);
  // The two shops are treated differently: the factory shop starts again at grade 0 and the player
  // shop keeps its grade.
  EXPECT_EQ(s.playerShop.grade, 1);
  EXPECT_EQ(s.directSalesTables[1].maxGrade, 0);
  EXPECT_FALSE(s.directSalesTables[1].isActive);
  // InitializeStage leaves this counter alone, so code that needs it at 0 has to reset it
  // elsewhere.
  EXPECT_EQ(s.stats.jumpCountInStage, 3);
}

TEST_F(PermanentStoreTest, PhaseInitializers) {
  PermanentStore s = Loaded();
  s.player.stock.flour = 4;
  s.player.stock.toppings[3] = 1;
  s.goal.chargedCounts = {8, 3};
  // Starting the idle phase empties the player's stock, with the topping list still 20 long, and
  // keeps what was charged at the goal. Starting the run phase is what sets those charges back to
  // 0.
  s.InitializeIdleGame();
  EXPECT_EQ(s.player.stock.flour, 0);
  EXPECT_EQ(s.player.stock.toppings, std::vector<int>(20, 0));
  EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{8, 3}));
  s.InitializeRunGame();
  EXPECT_EQ(s.goal.chargedCounts, (std::vector<int>{0, 0}));
}

}  // namespace
