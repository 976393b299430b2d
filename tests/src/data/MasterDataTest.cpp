/*
 * Writes small master tables as JSON text, loads them through MasterData and checks the converted
 * rows, the defaults that fill gaps and the errors raised for bad input. A test edits a
 * MasterTexts by file name, calls Load on it, and then reads the outcome through MasterData's
 * static accessors. The tables belong to the fixture's scene, so that scene has to outlive the
 * reads. The two rejection tests load four stages first and check that this count survives a
 * failed load. The last two tests read the real resource files from disk, first with single bytes
 * damaged, then as they are, to check the game's balance.
 */
#include "data/MasterData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "tests/src/support/MasterTexts.h"

namespace {

using testing_support::MasterTexts;

// Gives the expected items a real type: a bare braced list cannot be passed to EXPECT_EQ, because
// a macro splits its arguments at commas that no parentheses protect. The return converts the
// initializer list into a ContributionList.
ContributionList List(std::initializer_list<RequiredContribution> items) {
  return items;
}

// The tables load into the game of a scene; each test has a fresh one.
class MasterDataTest : public ::testing::Test {
 protected:
  // No test body mentions this member. It just has to be alive while the tables are used, as the
  // static MasterData calls take no scene argument.
  engine::Scene game_;  // owns the tables
};

TEST_F(MasterDataTest, StagesDropNonPositiveNumbers) {
  MasterTexts texts;
  // Four rows go in and three are counted: stageNumber 0 is dropped, and the order 3, 1, 2 has no
  // effect on the total.
  texts.Set("stages",
            R"([{"stageNumber":3},{"stageNumber":1},{"stageNumber":0},{"stageNumber":2}])");
  texts.Load();
  EXPECT_EQ(MasterData::TotalStageCount(), 3);
  // The constants were not set in this test, so 0.5 and 4 are the values in force when a test
  // leaves that file alone.
  EXPECT_FLOAT_EQ(MasterData::Constants().moneyPerDistance, 0.5f);
  EXPECT_EQ(MasterData::Constants().workerMaxStocks, 4);
}

TEST_F(MasterDataTest, CustomersFallBackToTheDefaultRowRenumbered) {
  // The argument is the number of stages the texts describe. The rejection tests below load
  // MasterTexts(4) and read back a total of 4.
  MasterTexts texts(3);
  // The row numbered -1 is the default. Stages 1 and 3 have no row of their own, so both get its
  // values (min 1, maxDesired 4) under their own stage number, while stage 2 keeps its own row.
  // Row 0 is dropped, and its nines must not turn up in the result.
  texts.Set("directSalesCustomers", R"([
      {"stageNumber":-1,"minCustomers":1,"maxCustomers":2,"minDesiredDonuts":3,"maxDesiredDonuts":4},
      {"stageNumber":2,"minCustomers":5,"maxCustomers":6,"minDesiredDonuts":7,"maxDesiredDonuts":8},
      {"stageNumber":0,"minCustomers":9,"maxCustomers":9,"minDesiredDonuts":9,"maxDesiredDonuts":9}])");
  texts.Load();
  const auto& rows = MasterData::DirectSalesCustomersOfStage();
  // An ASSERT, since a wrong size has to end the test before the loop indexes three rows.
  ASSERT_EQ(rows.size(), 3u);
  const int expected[3][3] = {{1, 1, 4}, {2, 5, 8}, {3, 1, 4}};  // stageNumber, min, maxDesired
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].stageNumber, expected[i][0]);
    EXPECT_EQ(rows[i].minCustomers, expected[i][1]);
    EXPECT_EQ(rows[i].maxDesiredDonuts, expected[i][2]);
  }
}

TEST_F(MasterDataTest, MaxGradeOfStageFollowsMinStageNumbers) {
  MasterTexts texts(3);
  texts.Set("oilJackGrades", R"([
      {"grade":3,"minStageNumber":3,"requiredCharge":300,"processCountPerMin":50,"maxStocksDistribution":12},
      {"grade":1,"minStageNumber":1,"requiredCharge":0,"processCountPerMin":30,"maxStocksDistribution":8},
      {"grade":2,"minStageNumber":1,"requiredCharge":100,"processCountPerMin":40,"maxStocksDistribution":10}])");
  texts.Set("jetpackGrades", R"([
      {"grade":1,"minStageNumber":2,"flyingDistance":100,"requiredOil01":10,"requiredOil02":5,"requiredCharge":0},
      {"grade":2,"minStageNumber":2,"flyingDistance":150,"requiredOil01":12,"requiredOil02":6,"requiredCharge":50}])");
  texts.Load();
  // The results are zero-based positions in the rows sorted by grade, one per stage. Grades 1 and
  // 2 open at stage 1, so stages 1 and 2 read 1; grade 3 opens at stage 3 and raises that stage to
  // 2.
  EXPECT_EQ(MasterData::OilJackMaxGradeOfStage(), (std::vector<int>{1, 1, 2}));
  // Both jetpack grades open at stage 2, so stage 1 has no grade at all. That reads as -1, because
  // 0 would already mean the first grade.
  EXPECT_EQ(MasterData::JetpackMaxGradeOfStage(), (std::vector<int>{-1, 1, 1}));

  // Sorted by grade; a free grade has no contribution for the jack, but (Money, 0) for the jetpack.
  const auto& jack = MasterData::OilJackRequiredContributionsToGrade();
  ASSERT_EQ(jack.size(), 3u);
  EXPECT_TRUE(jack[0].empty());
  EXPECT_EQ(jack[1], List({{ItemType::Money, 100}}));
  // The file lists the grades as 3, 1, 2. Getting 30, 40, 50 shows that the rows were sorted
  // before they were split into one list per field.
  EXPECT_EQ(MasterData::OilJackProcessCountPerMinOfGrade(), (std::vector<float>{30, 40, 50}));
  // Index 2 is grade 3. The jack takes nothing in, so it has no sources, and its rows have no
  // processing field: the 1 is supplied by the load, while 12 comes from maxStocksDistribution.
  const auto& stock = MasterData::OilJackMaxStocksOfGrade()[2];
  EXPECT_TRUE(stock.sources.empty());
  EXPECT_EQ(stock.processing, 1);
  EXPECT_EQ(stock.distributions, 12);
  EXPECT_EQ(MasterData::JetpackRequiredContributionsToGrade()[0], List({{ItemType::Money, 0}}));
  const JetpackGrade& second = MasterData::JetpackGrades()[1];
  // The file's grade 2 is stored as 1, the same zero-based numbering as the positions in the
  // lists.
  EXPECT_EQ(second.grade, 1);
  EXPECT_FLOAT_EQ(second.flyingDistance, 150.0f);
  EXPECT_EQ(second.requiredOil01, 12);
  EXPECT_EQ(second.requiredCharge, 50);
}

TEST_F(MasterDataTest, SortIsStableForEqualKeys) {
  MasterTexts texts;
  // Two rows share grade 2. The one written first (speed 7) must stay ahead of the other (speed
  // 8), and since the three lists below are read with one index, 7, 20 and 6 must also stay
  // together. Equal grades are kept as separate rows, not merged; the row with grade -1 is
  // dropped.
  texts.Set("playerGrades", R"([
      {"grade":2,"speed":7,"maxStocks":20,"maxStackHeight":6},
      {"grade":1,"speed":5,"maxStocks":10,"maxStackHeight":5},
      {"grade":2,"speed":8,"maxStocks":30,"maxStackHeight":7},
      {"grade":-1,"speed":1,"maxStocks":1,"maxStackHeight":1}])");
  texts.Load();
  EXPECT_EQ(MasterData::PlayerSpeedOfGrade(), (std::vector<float>{5, 7, 8}));
  EXPECT_EQ(MasterData::PlayerMaxStocksOfGrade(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(MasterData::PlayerMaxStackHeightOfGrade(), (std::vector<int>{5, 6, 7}));
}

TEST_F(MasterDataTest, ChangerAndDonutFactoryStocks) {
  MasterTexts texts;
  texts.Set("donutsFactoryGrades", R"([{"grade":1,"requiredWheat":0,"requiredFlour":4,
      "processCountPerMin":10,"maxStocksSource1":3,"maxStocksSource2":4,"maxStocksProcessing":2,
      "maxStocksDistribution":9}])");
  texts.Load();
  // The changer's file was not set here, so 6, 1 and 6 come from the default texts. The changer
  // has one source where the donut factory below has two, in the order maxStocksSource1,
  // maxStocksSource2.
  const auto& changer = MasterData::OilChangerMaxStocksOfGrade()[0];
  EXPECT_EQ(changer.sources, (std::vector<int>{6}));
  EXPECT_EQ(changer.processing, 1);
  EXPECT_EQ(changer.distributions, 6);
  const auto& factory = MasterData::DonutsFactoryMaxStocksOfGrade()[0];
  EXPECT_EQ(factory.sources, (std::vector<int>{3, 4}));
  EXPECT_EQ(factory.processing, 2);
  EXPECT_EQ(factory.distributions, 9);
  // A required amount of 0 leaves no entry, so wheat is absent and the list holds the flour alone.
  EXPECT_EQ(MasterData::DonutsFactoryRequiredContributionsToGrade()[0],
            List({{ItemType::Flour, 4}}));
  // Shop targets may be missing altogether and give an empty list, unlike a grade table without
  // rows, which stops the load (see the "no grade rows" case below).
  EXPECT_TRUE(MasterData::FactoryShopGradeUpTargets().empty());
}

TEST_F(MasterDataTest, GardenUnitsAndSizes) {
  MasterTexts texts(3);
  texts.Set("gardens", R"([
      {"gardenNumber":2,"minStageNumber":2,"requiredWheat":0,"requiredFlour":5},
      {"gardenNumber":1,"minStageNumber":1,"requiredWheat":3,"requiredFlour":2},
      {"gardenNumber":3,"minStageNumber":3,"requiredWheat":0,"requiredFlour":0}])");
  texts.Set("fruitsTrees",
            R"([{"treeNumber":1,"minStageNumber":2,"requiredWheat":1,"requiredFlour":0}])");
  texts.Load();
  const auto& units = MasterData::GardenUnitRequiredContributions();
  ASSERT_EQ(units.size(), 3u);
  // The units are sorted by gardenNumber, and wheat comes before flour within a list. Garden 3
  // asks for nothing but still keeps its place as an empty list, so an index goes on matching its
  // garden.
  EXPECT_EQ(units[0], List({{ItemType::Wheat, 3}, {ItemType::Flour, 2}}));
  EXPECT_EQ(units[1], List({{ItemType::Flour, 5}}));
  EXPECT_TRUE(units[2].empty());
  // A size counts the units whose minStageNumber has been reached. One garden opens per stage,
  // giving 1, 2, 3; the single tree opens at stage 2, giving 0, 1, 1; no fruits gardens were set,
  // giving zeros.
  EXPECT_EQ(MasterData::GardenSizeOfStage(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MasterData::FruitsTreeSizeOfStage(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(MasterData::FruitsGardenSizeOfStage(), (std::vector<int>{0, 0, 0}));
}

TEST_F(MasterDataTest, BackgroundTextsTranslate) {
  MasterTexts texts(5);
  // Stage 5 is written first, so a position in the file cannot pass for a stage number. The ground
  // text of stage 3 ends with the whole text of stage 5, so the two must be compared in full:
  // matching a part would confuse OrangePink with Pink.
  texts.Set("stageBackgrounds", R"([
      {"stageNumber":5,"ground":"ピンク","decoration":"海"},
      {"stageNumber":1,"ground":"黄緑","decoration":"森"},
      {"stageNumber":2,"ground":"水色","decoration":"雪"},
      {"stageNumber":3,"ground":"オレンジピンク","decoration":"砂漠"},
      {"stageNumber":4,"ground":"ミント","decoration":"森"}])");
  texts.Load();
  EXPECT_EQ(
      MasterData::GroundOfStage(),
      (std::vector<StageGround>{StageGround::YellowGreen, StageGround::LightBlue,
                                StageGround::OrangePink, StageGround::Mint, StageGround::Pink}));
  EXPECT_EQ(MasterData::DecorationOfStage(),
            (std::vector<StageDecoration>{StageDecoration::Forest, StageDecoration::Snow,
                                          StageDecoration::Desert, StageDecoration::Forest,
                                          StageDecoration::Ocean}));
}

TEST_F(MasterDataTest, ShopTargetsKeepFileOrder) {
  MasterTexts texts;
  // The second row has minStageNumber 0 and is dropped before its target is translated. Otherwise
  // its unknown text would stop the load, as "Jetpack" does in the test below. The other rows keep
  // their order even though stage 2 stands before stage 1.
  texts.Set("playerShopTargets", R"([
      {"minStageNumber":2,"requiredCharge":500,"target":"プレイヤー Lv","targetGrade":3,"isPrior":true},
      {"minStageNumber":0,"requiredCharge":1,"target":"unknown, but dropped","targetGrade":1},
      {"minStageNumber":1,"requiredCharge":0,"target":"プレイヤー Lv","targetGrade":2,"isPrior":false}])");
  texts.Load();
  const auto& targets = MasterData::PlayerShopGradeUpTargets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].target, GradeUpTarget::PlayerSpeed);
  // Grades and stages turn zero-based on load: targetGrade 3 becomes 2, and minStageNumber 2
  // becomes stage index 1.
  EXPECT_EQ(targets[0].targetGrade, 2);
  EXPECT_EQ(targets[0].minStageIndex, 1);
  EXPECT_TRUE(targets[0].isPrior);
  EXPECT_EQ(targets[0].requiredItems, List({{ItemType::Money, 500}}));
  EXPECT_EQ(targets[1].targetGrade, 1);
  // A charge of 0 gives an empty list, as for the oil jack, and not the (Money, 0) entry of a
  // jetpack grade.
  EXPECT_TRUE(targets[1].requiredItems.empty());
}

// Every bad input is one MasterDataError naming the file and the value; the old tables stay.
TEST_F(MasterDataTest, BadInputThrowsOneErrorNamingFileAndValue) {
  // The edit damages one file of a set that would otherwise load. The file is the full resource
  // path, and the value is a piece of text the message has to contain, not the whole message.
  struct Case {
    const char* what;
    std::function<void(MasterTexts&)> edit;
    const char* file;
    const char* value;
  };
  // Set takes the rows alone, while SetText replaces a file's whole text, which the cases need
  // that damage the payload wrapper itself. The "no customers row" case relies on the sets having
  // two stages: with a row for stage 1 and no -1 row, stage 2 is left without values.
  const Case cases[] = {
      {"missing file", [](MasterTexts& t) { t.Remove("jetpackGrades"); },
       "TextAssets/Master/jetpackGrades", "cannot be read"},
      {"malformed text", [](MasterTexts& t) { t.SetText("stages", "{\"payload\": [ {"); },
       "TextAssets/Master/stages", "unreadable"},
      {"wrong type", [](MasterTexts& t) { t.Set("playerGrades", R"([{"grade":"one"}])"); },
       "TextAssets/Master/playerGrades", "grade"},
      {"no payload", [](MasterTexts& t) { t.SetText("gardens", "{}"); },
       "TextAssets/Master/gardens", "payload"},
      {"null payload", [](MasterTexts& t) { t.SetText("gardens", R"({"payload":null})"); },
       "TextAssets/Master/gardens", "payload"},
      {"unknown ground",
       [](MasterTexts& t) {
         t.Set("stageBackgrounds", R"([{"stageNumber":1,"ground":"赤","decoration":"森"}])");
       },
       "TextAssets/Master/stageBackgrounds", "赤"},
      {"empty decoration",
       [](MasterTexts& t) {
         // The message puts the text in quotes, so even an empty value can be seen in it.
         t.Set("stageBackgrounds", R"([{"stageNumber":1,"ground":"ミント","decoration":""}])");
       },
       "TextAssets/Master/stageBackgrounds", "decoration \"\""},
      {"unknown shop target",
       [](MasterTexts& t) {
         t.Set("playerShopTargets", R"([{"minStageNumber":1,"target":"Jetpack","targetGrade":2}])");
       },
       "TextAssets/Master/playerShopTargets", "Jetpack"},
      {"no customers row",
       [](MasterTexts& t) { t.Set("directSalesCustomers", R"([{"stageNumber":1}])"); },
       "TextAssets/Master/directSalesCustomers", "stage 2"},
      {"empty constants", [](MasterTexts& t) { t.Set("constants", "[]"); },
       "TextAssets/Master/constants", "empty"},
      {"no stages", [](MasterTexts& t) { t.Set("stages", R"([{"stageNumber":0}])"); },
       "TextAssets/Master/stages", "no stage"},
      {"no grade rows", [](MasterTexts& t) { t.Set("oilChangerGrades", "[]"); },
       "TextAssets/Master/oilChangerGrades", "no row"},
  };
  // The good load has four stages and the damaged sets have two, so a load that replaced tables
  // before it failed would show up as a changed count.
  MasterTexts(4).Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MasterTexts texts(2);
    c.edit(texts);
    try {
      texts.Load();
      // Reached when Load returns normally. An exception of another type is not caught here and
      // fails the test through GoogleTest.
      ADD_FAILURE() << "no error";
    } catch (const MasterDataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.value), std::string::npos) << message;
      EXPECT_EQ(e.ResourcePath(), c.file);
    }
    EXPECT_EQ(MasterData::TotalStageCount(), 4);  // the previous load stands
  }
}

// A value no game can run on (a negative count, size or price; a rate, or a capacity that play
// needs, of 0 or less) is refused with one MasterDataError naming the file, the row and the field.
TEST_F(MasterDataTest, ImpossibleValuesAreRefusedNamingFileRowAndField) {
  struct Case {
    const char* file;      // name without folder
    const char* payload;   // the file's rows
    const char* expected;  // the part of the message after the file
  };
  // Rows are counted from 1 in file order, so the first case must name row 2, its first row being
  // valid. Fields that a row leaves out are not reported. Limits differ by table:
  // maxStocksProcessing 0 is refused for the oil changer, while the next test loads it for a donut
  // factory.
  const Case cases[] = {
      {"oilJackGrades",
       R"([{"grade":1,"processCountPerMin":30,"maxStocksDistribution":8},
           {"grade":2,"processCountPerMin":30,"maxStocksDistribution":-5}])",
       "row 2: maxStocksDistribution is -5, but it must be more than 0"},
      {"oilJackGrades", R"([{"grade":1,"processCountPerMin":0,"maxStocksDistribution":8}])",
       "row 1: processCountPerMin is 0, but it must be more than 0"},
      {"oilJackGrades",
       R"([{"grade":1,"processCountPerMin":30,"maxStocksDistribution":8,"requiredCharge":-1}])",
       "row 1: requiredCharge is -1, but it must be 0 or more"},
      {"oilChangerGrades",
       R"([{"grade":1,"processCountPerMin":-20,"maxStocksSource":6,"maxStocksProcessing":1,"maxStocksDistribution":6}])",
       "row 1: processCountPerMin is -20, but it must be more than 0"},
      {"oilChangerGrades",
       R"([{"grade":1,"processCountPerMin":20,"maxStocksSource":0,"maxStocksProcessing":1,"maxStocksDistribution":6}])",
       "row 1: maxStocksSource is 0, but it must be more than 0"},
      {"oilChangerGrades",
       R"([{"grade":1,"processCountPerMin":20,"maxStocksSource":6,"maxStocksProcessing":0,"maxStocksDistribution":6}])",
       "row 1: maxStocksProcessing is 0, but it must be more than 0"},
      {"oilChangerGrades",
       R"([{"grade":1,"processCountPerMin":20,"maxStocksSource":6,"maxStocksProcessing":1,"maxStocksDistribution":0}])",
       "row 1: maxStocksDistribution is 0, but it must be more than 0"},
      {"playerGrades", R"([{"grade":1,"speed":5,"maxStocks":0,"maxStackHeight":5}])",
       "row 1: maxStocks is 0, but it must be more than 0"},
      {"playerGrades", R"([{"grade":1,"speed":0,"maxStocks":10,"maxStackHeight":5}])",
       "row 1: speed is 0, but it must be more than 0"},
      {"playerGrades", R"([{"grade":1,"speed":5,"maxStocks":10,"maxStackHeight":-1}])",
       "row 1: maxStackHeight is -1, but it must be 0 or more"},
      {"donutsFactoryGrades", R"([{"grade":1,"processCountPerMin":0}])",
       "row 1: processCountPerMin is 0, but it must be more than 0"},
      {"donutsFactoryGrades", R"([{"grade":1,"processCountPerMin":10,"maxStocksSource2":-3}])",
       "row 1: maxStocksSource2 is -3, but it must be 0 or more"},
      {"donutsFactoryGrades", R"([{"grade":1,"processCountPerMin":10,"requiredFlour":-10}])",
       "row 1: requiredFlour is -10, but it must be 0 or more"},
      {"jetpackGrades", R"([{"grade":1,"flyingDistance":100,"requiredOil02":-6}])",
       "row 1: requiredOil02 is -6, but it must be 0 or more"},
      {"jetpackGrades", R"([{"grade":1,"flyingDistance":100,"requiredCharge":-250}])",
       "row 1: requiredCharge is -250, but it must be 0 or more"},
      {"jetpackGrades", R"([{"grade":1,"flyingDistance":-100}])",
       "row 1: flyingDistance is -100, but it must be 0 or more"},
      {"gardens", R"([{"gardenNumber":1,"requiredWheat":5},{"gardenNumber":2,"requiredFlour":-2}])",
       "row 2: requiredFlour is -2, but it must be 0 or more"},
      {"fruitsGardens", R"([{"gardenNumber":1,"requiredWheat":-1}])",
       "row 1: requiredWheat is -1, but it must be 0 or more"},
      {"fruitsTrees", R"([{"treeNumber":1,"requiredFlour":-4}])",
       "row 1: requiredFlour is -4, but it must be 0 or more"},
      {"playerShopTargets",
       R"([{"minStageNumber":1,"requiredCharge":-300,"target":"プレイヤー Lv","targetGrade":2}])",
       "row 1: requiredCharge is -300, but it must be 0 or more"},
      {"constants", R"([{"moneyPerDistance":1,"wheatGardenMaxRows":-1}])",
       "row 1: wheatGardenMaxRows is -1, but it must be 0 or more"},
      {"constants", R"([{"moneyPerDistance":1,"workerMaxStocks":-5}])",
       "row 1: workerMaxStocks is -5, but it must be 0 or more"},
      {"constants", R"([{"moneyPerDistance":1,"stage1RequiredFlour":-6}])",
       "row 1: stage1RequiredFlour is -6, but it must be 0 or more"},
      {"constants", R"([{"moneyPerDistance":-1}])",
       "row 1: moneyPerDistance is -1, but it must be 0 or more"},
      // 100 m at 3e7 a metre is 3e9, beyond what one flight may pay.
      {"constants", R"([{"moneyPerDistance":3e7}])",
       "row 1: moneyPerDistance is 30000000, but a flight of 100 pays 3000000000, more than the "
       "most one flight may pay (2147483647)"},
  };
  MasterTexts(4).Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.expected);
    // The flight of 100 in the last case comes from the default jetpack rows, as that case sets
    // nothing but the constants.
    MasterTexts texts(2);
    texts.Set(c.file, c.payload);
    try {
      texts.Load();
      ADD_FAILURE() << "no error";
    } catch (const MasterDataError& e) {
      // The whole message is compared here, so a change in its wording has to be made in these
      // cases too.
      EXPECT_EQ(std::string(e.what()),
                "Master data \"TextAssets/Master/" + std::string(c.file) + "\": " + c.expected);
    }
    EXPECT_EQ(MasterData::TotalStageCount(), 4);  // the previous load stands
  }
}

// Zero where it does not stop play, and any value in a row the load drops, still load.
TEST_F(MasterDataTest, ZeroPricesAndCountsAndDroppedRowsLoad) {
  MasterTexts texts;
  // The second row breaks the limits in three fields, but its grade 0 drops it, so it must not be
  // judged. Later the garden numbered -1 and the shop row of stage 0 do the same with a negative
  // price.
  texts.Set("oilJackGrades", R"([
      {"grade":1,"requiredCharge":0,"processCountPerMin":30,"maxStocksDistribution":8},
      {"grade":0,"requiredCharge":-1,"processCountPerMin":-1,"maxStocksDistribution":-5}])");
  texts.Set("donutsFactoryGrades", R"([{"grade":1,"processCountPerMin":10,"maxStocksSource1":0,
      "maxStocksSource2":0,"maxStocksProcessing":0,"maxStocksDistribution":0}])");
  texts.Set("playerGrades", R"([{"grade":1,"speed":5,"maxStocks":10,"maxStackHeight":0}])");
  texts.Set("jetpackGrades",
            R"([{"grade":1,"flyingDistance":0,"requiredOil01":0,"requiredOil02":0}])");
  texts.Set("gardens", R"([{"gardenNumber":1,"requiredWheat":0,"requiredFlour":0},
      {"gardenNumber":-1,"requiredWheat":-7}])");
  texts.Set(
      "playerShopTargets",
      R"([{"minStageNumber":0,"requiredCharge":-1,"target":"プレイヤー Lv","targetGrade":2}])");
  texts.Set("constants", R"([{"wheatGardenMaxRows":0,"workerMaxStocks":0}])");
  // An ASSERT, because the reads below mean nothing unless this load succeeded: the fresh scene
  // has no earlier tables.
  ASSERT_NO_THROW(texts.Load());
  EXPECT_EQ(MasterData::OilJackProcessCountPerMinOfGrade(), (std::vector<float>{30}));
  EXPECT_EQ(MasterData::DonutsFactoryMaxStocksOfGrade()[0].distributions, 0);
  EXPECT_EQ(MasterData::GardenUnitRequiredContributions().size(), 1u);
  EXPECT_TRUE(MasterData::PlayerShopGradeUpTargets().empty());
}

// Finds the shipped resource folder. If the environment variable is set, it names the source tree
// and its resources folder is taken; otherwise the search starts at the path of the running test
// binary, which Linux offers as the link /proc/self/exe. In that case a root has to be findable
// from there.
std::filesystem::path ShippedRoot() {
  const char* source = std::getenv("OILJET_SOURCE_DIR");
  if (source) return std::filesystem::path(source) / "resources";
  return *engine::Resources::FindRoot(std::filesystem::read_symlink("/proc/self/exe").string());
}

// A damaged file either still loads or stops the load with a MasterDataError naming it.
TEST_F(MasterDataTest, DamagedFilesFailOnlyWithMasterDataError) {
  const engine::Resources resources(ShippedRoot());
  for (const std::string& damaged : MasterData::ResourcePaths()) {
    const std::string original = resources.LoadText(damaged);
    // The step damages a text at seven places at most, whatever its length: 100 bytes give a step
    // of 15 and the cuts 0, 15, ... 90. The added 1 keeps the step above zero for texts shorter
    // than seven bytes.
    for (size_t cut = 0; cut < original.size(); cut += 1 + original.size() / 7) {
      const std::string text = original.substr(0, cut) + "\x01" + original.substr(cut + 1);
      try {
        // This reader hands out the damaged text for one path and the text from disk for the rest,
        // so an error has just one path it may name.
        MasterData::Load([&](std::string_view path) {
          return path == damaged ? text : resources.LoadText(path);
        });
      } catch (const MasterDataError& e) {
        EXPECT_EQ(e.ResourcePath(), damaged);
      } catch (const std::exception& e) {
        ADD_FAILURE() << damaged << " at " << cut << ": " << e.what();
      }
    }
  }
}

// The shipped files load and hold the balance the game is built around.
TEST_F(MasterDataTest, ShippedFilesAreConsistent) {
  const engine::Resources resources(ShippedRoot());
  MasterData::Load(resources);
  const int stages = MasterData::TotalStageCount();
  EXPECT_EQ(stages, 20);
  EXPECT_EQ(MasterData::GroundOfStage().size(), static_cast<size_t>(stages));
  EXPECT_EQ(MasterData::DecorationOfStage().size(), static_cast<size_t>(stages));

  const auto& jetpacks = MasterData::JetpackGrades();
  ASSERT_GE(jetpacks.size(), 12u);
  // The oil of both kinds that the first grade asks for, held between 50 and 70 inclusive.
  const int stage1Oil = jetpacks[0].requiredOil01 + jetpacks[0].requiredOil02;
  EXPECT_GE(stage1Oil, 50);
  EXPECT_LE(stage1Oil, 70);
  // Starts at 1 because a grade is compared with the one below it. Distance and price must rise
  // strictly, while the oil amounts and the opening stage may stay level.
  for (size_t g = 1; g < jetpacks.size(); ++g) {
    SCOPED_TRACE(g);
    EXPECT_GT(jetpacks[g].flyingDistance, jetpacks[g - 1].flyingDistance);
    EXPECT_GE(jetpacks[g].requiredOil01, jetpacks[g - 1].requiredOil01);
    EXPECT_GE(jetpacks[g].requiredOil02, jetpacks[g - 1].requiredOil02);
    EXPECT_GT(jetpacks[g].requiredCharge, jetpacks[g - 1].requiredCharge);
    EXPECT_GE(jetpacks[g].minStageNumber, jetpacks[g - 1].minStageNumber);
  }
  // Each grade costs more than one Perfect run at the grade below pays, and no more than two
  // Good runs (five sixths of the distance each) pay, so every skill buys it within two runs.
  for (size_t g = 1; g < jetpacks.size(); ++g) {
    SCOPED_TRACE(g);
    // As an example, a distance of 120 at 0.5 a metre pays 60, so the next grade's price must be
    // above 60 and at most 2 * 60 * 5 / 6 = 100. The pay is a double, so the division drops
    // nothing.
    const double runPay = jetpacks[g - 1].flyingDistance * MasterData::Constants().moneyPerDistance;
    EXPECT_GT(jetpacks[g].requiredCharge, runPay);
    EXPECT_LE(jetpacks[g].requiredCharge, 2 * runPay * 5 / 6);
  }
  // Grades open stage by stage and every stage can buy at least the first grade.
  const auto& maxJetpack = MasterData::JetpackMaxGradeOfStage();
  for (int s = 0; s < stages; ++s) {
    EXPECT_GE(maxJetpack[s], 0);
    if (s > 0) {
      EXPECT_GE(maxJetpack[s], maxJetpack[s - 1]);
    }
  }
  // The last stage must open the top grade, whose zero-based number is the row count minus 1.
  EXPECT_EQ(maxJetpack.back(), static_cast<int>(jetpacks.size()) - 1);

  EXPECT_EQ(MasterData::OilJackMaxStocksOfGrade().size(), 5u);
  EXPECT_EQ(MasterData::OilChangerMaxStocksOfGrade().size(), 5u);
  EXPECT_EQ(MasterData::PlayerSpeedOfGrade().size(), 3u);
  std::vector<int> grantedGrades;
  for (const auto& target : MasterData::PlayerShopGradeUpTargets())
    grantedGrades.push_back(target.targetGrade);
  // The target grades are zero-based, so with three player rows the shop grants the second and the
  // third; grade 0 is what a new record starts with.
  EXPECT_EQ(grantedGrades, (std::vector<int>{1, 2}));
  EXPECT_EQ(MasterData::DirectSalesCustomersOfStage().size(), static_cast<size_t>(stages));
}

}  // namespace
