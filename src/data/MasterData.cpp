/*
 * Turns the master JSON texts into the tables the game reads by grade and by stage. Load takes the
 * files one after another: read the records, check the kept rows where a check exists, drop rows
 * without a positive number, sort, then split the fields into parallel lists. Stages come early
 * because their count sizes the later per-stage lists, and the constants must be read before the
 * jetpack grades because the pay limit combines both. Everything is gathered in a local Tables
 * that replaces the current one only at the end, so an error on the way leaves the earlier tables
 * in use. The remembered resource root lets LoadIfNeeded skip a repeated load.
 */
#include "data/MasterData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "data/DonutsFactoryGrade.h"
#include "data/FruitsGardenDefinition.h"
#include "data/FruitsTreeDefinition.h"
#include "data/GardenDefinition.h"
#include "data/InternalShopTarget.h"
#include "data/JsonWrapper.h"
#include "data/MasterDataTables.h"
#include "data/OilChangerGrade.h"
#include "data/OilJackGrade.h"
#include "data/PlayerGrade.h"
#include "data/Stage.h"
#include "data/StageBackground.h"
#include "engine/resources/Resources.h"

namespace {

// Must stay above the other paths: strings in one source file are initialised from top to bottom,
// and each path below is built from this one.
const std::string kRoot = "TextAssets/Master/";
const std::string kConstants = kRoot + "constants";
const std::string kStages = kRoot + "stages";
const std::string kDirectSalesTables = kRoot + "directSalesTables";
const std::string kDirectSalesCustomers = kRoot + "directSalesCustomers";
const std::string kStageBackgrounds = kRoot + "stageBackgrounds";
const std::string kGardens = kRoot + "gardens";
const std::string kFruitsGardens = kRoot + "fruitsGardens";
const std::string kFruitsTrees = kRoot + "fruitsTrees";
const std::string kPlayerGrades = kRoot + "playerGrades";
const std::string kOilJackGrades = kRoot + "oilJackGrades";
const std::string kOilChangerGrades = kRoot + "oilChangerGrades";
const std::string kDonutsFactoryGrades = kRoot + "donutsFactoryGrades";
const std::string kJetpackGrades = kRoot + "jetpackGrades";
const std::string kPlayerShopTargets = kRoot + "playerShopTargets";

// Reads one file's records; a missing or malformed file becomes a MasterDataError naming it.
template <class Record>
std::vector<Record> ReadRecords(const MasterData::TextReader& read, const std::string& path) {
  std::string text;
  try {
    // Reading and parsing have separate try blocks so that the error tells a file that could not
    // be fetched from one whose text is wrong.
    text = read(path);
  } catch (const std::exception& e) {
    throw MasterDataError(path, std::string("cannot be read: ") + e.what());
  }
  try {
    // JsonWrapper throws when "payload" is missing or null, so such a file also ends in the error
    // below and does not pass as an empty list.
    return engine::json::FromText<JsonWrapper<std::vector<Record>>>(text).payload;
  } catch (const std::exception& e) {
    throw MasterDataError(path, std::string("unreadable: ") + e.what());
  }
}

// Keeps the rows whose key is positive, sorted by it; rows with equal keys keep file order.
template <class Record, class Key>
std::vector<Record> KeepPositiveSorted(std::vector<Record> rows, Key key) {
  // Keys 3, 0, 1 come out as 1, 3. Later code indexes by position in this result, so position =
  // key - 1 holds only while the positive keys run 1, 2, 3 without gaps or repeats; a repeated key
  // is kept and pushes the later rows back by one.
  std::erase_if(rows, [&](const Record& r) { return key(r) <= 0; });
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Record& a, const Record& b) { return key(a) < key(b); });
  return rows;
}

// Refuses a value that a row cannot hold; the error names the file, the row (1-based, in file
// order) and the field.
class RowCheck {
 public:
  // Keeps only a view of the path, so the string passed in must outlive the check. The callers
  // here pass the path constants of this file.
  RowCheck(std::string_view path, size_t row) : path_(path), row_(row) {}

  // Counts, sizes and prices: 0 or more.
  template <class T>
  const RowCheck& NotNegative(const char* field, T value) const {
    if (!(value >= 0)) Refuse(field, value, "0 or more");  // also refuses NaN
    // Returning the object lets checks be chained; the first bad field throws, so the fields after
    // it are not looked at.
    return *this;
  }
  // Rates, and capacities without which play cannot go on: more than 0.
  template <class T>
  const RowCheck& Positive(const char* field, T value) const {
    // Written as a negated comparison for the same reason as in NotNegative: every comparison with
    // NaN is false, so NaN is refused too.
    if (!(value > 0)) Refuse(field, value, "more than 0");
    return *this;
  }

 private:
  template <class T>
  [[noreturn]] void Refuse(const char* field, T value, const char* expected) const {
    // A speed of 0 in the third row reads "row 3: speed is 0, but it must be more than 0", after
    // whatever MasterDataError adds for the path.
    throw MasterDataError(std::string(path_), fmt::format("row {}: {} is {}, but it must be {}",
                                                          row_, field, value, expected));
  }

  std::string_view path_;  // the file
  size_t row_;             // 1-based row in the file
};

// Checks the rows that the load keeps (key > 0).
template <class Record, class Key, class Check>
void CheckKeptRows(const std::vector<Record>& rows, const std::string& path, Key key, Check check) {
  // Has to run on the rows as read, before KeepPositiveSorted, or i + 1 would no longer be the row
  // in the file. Rows with a key of 0 or less are not checked but still count: with keys 0, 1 a
  // fault in the second is reported as row 2.
  for (size_t i = 0; i < rows.size(); ++i)
    if (key(rows[i]) > 0) check(RowCheck(path, i + 1), rows[i]);
}

// Grade files must keep at least one row: every reader indexes grade 0.
template <class Record>
void RequireRows(const std::vector<Record>& rows, const std::string& path) {
  // Call it after the filtering; before that, a file holding only rows numbered 0 would pass.
  if (rows.empty()) throw MasterDataError(path, "has no row with a positive number");
}

// An amount of 0 adds no entry, so (5, 0) gives one red oil entry and (0, 0) an empty list. Red
// oil goes first because the list order is the order of handing in.
ContributionList OilContributions(int requiredWheat, int requiredFlour) {
  ContributionList list;
  if (requiredWheat > 0) list.emplace_back(ItemType::Wheat, requiredWheat);
  if (requiredFlour > 0) list.emplace_back(ItemType::Flour, requiredFlour);
  return list;
}

// A price of 0 gives an empty list, not an entry of 0 money. The jetpack grades need the entry
// even then and build theirs without this function.
ContributionList MoneyContributions(int requiredCharge) {
  ContributionList list;
  if (requiredCharge > 0) list.emplace_back(ItemType::Money, requiredCharge);
  return list;
}

// Entry i: how many rows exist by stage number i + 1.
template <class Record>
std::vector<int> SizeOfStage(const std::vector<Record>& rows, int stageCount) {
  // The counts are cumulative: rows opening in stages 1, 1 and 3 give 2, 2, 3, 3 for four stages.
  // An entry tells how many rows are open, not which; it stands for the first n rows only if
  // minStageNumber never falls along the list.
  std::vector<int> sizes(stageCount, 0);
  for (int i = 0; i < stageCount; ++i)
    for (const Record& r : rows)
      if (r.minStageNumber <= i + 1) ++sizes[i];
  return sizes;
}

// Entry i: the highest 0-based grade open by stage number i + 1, or -1.
template <class Record>
std::vector<int> MaxGradeOfStage(const std::vector<Record>& rows, int stageCount) {
  // Grades 1, 2, 3 opening in stages 1, 1, 3 give 1, 1, 2 for three stages. Taking the maximum
  // makes the row order irrelevant. The subtraction expects the 1-based grade of the file, so rows
  // already made 0-based must not be passed.
  std::vector<int> grades(stageCount, -1);
  for (int i = 0; i < stageCount; ++i)
    for (const Record& r : rows)
      if (r.minStageNumber <= i + 1) grades[i] = std::max(grades[i], r.grade - 1);
  return grades;
}

// The text must match exactly. An unknown word stops the whole load, so a new ground needs a line
// here before the file may use it.
StageGround ToGround(const std::string& text) {
  if (text == "黄緑") return StageGround::YellowGreen;
  if (text == "水色") return StageGround::LightBlue;
  if (text == "オレンジピンク") return StageGround::OrangePink;
  if (text == "ミント") return StageGround::Mint;
  if (text == "ピンク") return StageGround::Pink;
  throw MasterDataError(kStageBackgrounds, "unknown ground \"" + text + "\"");
}

// Matches exactly, like ToGround, and blames the same file, since both words come from one row.
StageDecoration ToDecoration(const std::string& text) {
  if (text == "森") return StageDecoration::Forest;
  if (text == "雪") return StageDecoration::Snow;
  if (text == "砂漠") return StageDecoration::Desert;
  if (text == "海") return StageDecoration::Ocean;
  throw MasterDataError(kStageBackgrounds, "unknown decoration \"" + text + "\"");
}

// Only one text is accepted; any other in a kept row fails the load.
GradeUpTarget ToShopTarget(const std::string& text) {
  if (text == "プレイヤー Lv") return GradeUpTarget::PlayerSpeed;
  throw MasterDataError(kPlayerShopTargets, "unknown target \"" + text + "\"");
}

// Gardens, fruit gardens and fruit trees share one rule.
template <class Record, class Number>
void LoadUnits(const MasterData::TextReader& read, const std::string& path, Number number,
               int stageCount, std::vector<ContributionList>& contributions,
               std::vector<int>& sizes) {
  // The check comes before the sort to keep file row numbers, and both outputs are made from the
  // same sorted rows, so the sizes count units of the contributions list.
  auto rows = ReadRecords<Record>(read, path);
  CheckKeptRows(rows, path, number, [](const RowCheck& c, const Record& r) {
    c.NotNegative("requiredWheat", r.requiredWheat).NotNegative("requiredFlour", r.requiredFlour);
  });
  rows = KeepPositiveSorted(std::move(rows), number);
  for (const Record& r : rows)
    contributions.push_back(OilContributions(r.requiredWheat, r.requiredFlour));
  sizes = SizeOfStage(rows, stageCount);
}

}  // namespace

// Lists the files in the order in which Load reads them. The vector is built on the first call and
// lives to the end of the program, so the returned reference stays valid.
const std::vector<std::string>& MasterData::ResourcePaths() {
  static const std::vector<std::string> paths = {
      kConstants,        kStages,           kDirectSalesTables, kDirectSalesCustomers,
      kStageBackgrounds, kGardens,          kFruitsGardens,     kFruitsTrees,
      kPlayerGrades,     kOilJackGrades,    kOilChangerGrades,  kDonutsFactoryGrades,
      kJetpackGrades,    kPlayerShopTargets};
  return paths;
}

void MasterData::Load(const engine::Resources& resources) {
  Load([&resources](std::string_view path) { return resources.LoadText(path); });
  // Set after the inner Load, which clears it. If that call throws, this line is not reached and
  // the old root stays with the old tables.
  active()._loadedFrom = resources.root().string();
}

void MasterData::LoadIfNeeded(const engine::Resources& resources) {
  const std::string root = resources.root().string();
  // An empty root never counts as loaded, because an empty mark also stands for tables that came
  // from a bare text reader. Files changed under the same root are not noticed here; a direct call
  // of Load reads them again.
  if (!root.empty() && active()._loadedFrom == root) return;
  Load(resources);
}

void MasterData::Load(const TextReader& read) {
  Tables t;
  auto grade = [](const auto& r) { return r.grade; };

  // 1. Constants: the first row.
  auto constants = ReadRecords<::Constants>(read, kConstants);
  // Guards front() below, which has no meaning on an empty vector.
  if (constants.empty()) throw MasterDataError(kConstants, "the payload is empty");
  t.constants = constants.front();
  RowCheck(kConstants, 1)
      .NotNegative("moneyPerDistance", t.constants.moneyPerDistance)
      .NotNegative("stage1RequiredFlour", t.constants.stage1RequiredFlour)
      .NotNegative("wheatGardenMaxRows", t.constants.wheatGardenMaxRows)
      .NotNegative("workerMaxStocks", t.constants.workerMaxStocks);

  // 2. Stages: only their count is kept.
  auto stages = KeepPositiveSorted(ReadRecords<Stage>(read, kStages),
                                   [](const Stage& s) { return s.stageNumber; });
  // Stages are taken as 1 up to this count, whatever numbers the rows have: rows 1, 2 and 5 make
  // three stages.
  t.totalStageCount = static_cast<int>(stages.size());
  if (t.totalStageCount == 0) throw MasterDataError(kStages, "has no stage with a positive number");
  const int stageCount = t.totalStageCount;

  // 3. Direct sales tables.
  t.directSalesTables =
      KeepPositiveSorted(ReadRecords<DirectSalesTableDefinition>(read, kDirectSalesTables),
                         [](const DirectSalesTableDefinition& d) { return d.tableNumber; });

  // 4. Direct sales customers: a stage's own row, else the default row (-1), renumbered.
  std::map<int, DirectSalesCustomersDefinition> customers;
  // A later row with the same number replaces the earlier one; rows numbered 0 or below -1 are
  // ignored.
  for (const auto& row : ReadRecords<DirectSalesCustomersDefinition>(read, kDirectSalesCustomers))
    if (row.stageNumber > 0 || row.stageNumber == -1) customers[row.stageNumber] = row;
  // With rows 2 and -1 and three stages, stages 1 and 3 get the default and stage 2 its own row. A
  // missing default is an error only when some stage lacks a row.
  for (int i = 0; i < stageCount; ++i) {
    auto it = customers.find(i + 1);
    if (it == customers.end()) it = customers.find(-1);
    if (it == customers.end())
      throw MasterDataError(kDirectSalesCustomers,
                            "no row for stage " + std::to_string(i + 1) + " and no default row -1");
    // A copy, because the default row may serve several stages and must keep its own number in the
    // map.
    DirectSalesCustomersDefinition copy = it->second;
    copy.stageNumber = i + 1;
    t.directSalesCustomersOfStage.push_back(copy);
  }

  // 5. Stage backgrounds, one entry per kept row.
  auto backgrounds = KeepPositiveSorted(ReadRecords<StageBackground>(read, kStageBackgrounds),
                                        [](const StageBackground& b) { return b.stageNumber; });
  // Both lists grow together, so one index fits both. Their length follows the rows of this file,
  // not stageCount.
  for (const auto& b : backgrounds) {
    t.groundOfStage.push_back(ToGround(b.ground));
    t.decorationOfStage.push_back(ToDecoration(b.decoration));
  }

  // 6. to 8. Gardens, fruit gardens, fruit trees.
  LoadUnits<GardenDefinition>(
      read, kGardens, [](const GardenDefinition& g) { return g.gardenNumber; }, stageCount,
      t.gardenUnitRequiredContributions, t.gardenSizeOfStage);
  LoadUnits<FruitsGardenDefinition>(
      read, kFruitsGardens, [](const FruitsGardenDefinition& g) { return g.gardenNumber; },
      stageCount, t.fruitsGardenUnitRequiredContributions, t.fruitsGardenSizeOfStage);
  LoadUnits<FruitsTreeDefinition>(
      read, kFruitsTrees, [](const FruitsTreeDefinition& g) { return g.treeNumber; }, stageCount,
      t.fruitsTreeUnitRequiredContributions, t.fruitsTreeSizeOfStage);

  // 9. Player grades.
  auto players = ReadRecords<PlayerGrade>(read, kPlayerGrades);
  CheckKeptRows(players, kPlayerGrades, grade, [](const RowCheck& c, const PlayerGrade& p) {
    c.Positive("speed", p.speed)
        .Positive("maxStocks", p.maxStocks)
        .NotNegative("maxStackHeight", p.maxStackHeight);
  });
  players = KeepPositiveSorted(std::move(players), grade);
  RequireRows(players, kPlayerGrades);
  // The three lists share one index, the 0-based grade.
  for (const auto& p : players) {
    t.playerSpeedOfGrade.push_back(p.speed);
    t.playerMaxStocksOfGrade.push_back(p.maxStocks);
    t.playerMaxStackHeightOfGrade.push_back(p.maxStackHeight);
  }

  // 10. Oil jack grades.
  auto jacks = ReadRecords<OilJackGrade>(read, kOilJackGrades);
  CheckKeptRows(jacks, kOilJackGrades, grade, [](const RowCheck& c, const OilJackGrade& j) {
    c.NotNegative("requiredCharge", j.requiredCharge)
        .Positive("processCountPerMin", j.processCountPerMin)
        .Positive("maxStocksDistribution", j.maxStocksDistribution);
  });
  jacks = KeepPositiveSorted(std::move(jacks), grade);
  RequireRows(jacks, kOilJackGrades);
  for (const auto& j : jacks) {
    t.oilJackRequiredContributionsToGrade.push_back(MoneyContributions(j.requiredCharge));
    // A jack has no inputs, hence the empty list, and works on one item at a time; only the output
    // capacity comes from the file.
    t.oilJackMaxStocksOfGrade.push_back(Store::Stock{{}, 1, j.maxStocksDistribution});
    t.oilJackProcessCountPerMinOfGrade.push_back(j.processCountPerMin);
  }
  t.oilJackMaxGradeOfStage = MaxGradeOfStage(jacks, stageCount);

  // 11. Oil changer grades.
  auto changers = ReadRecords<OilChangerGrade>(read, kOilChangerGrades);
  CheckKeptRows(changers, kOilChangerGrades, grade,
                [](const RowCheck& c, const OilChangerGrade& g) {
                  c.NotNegative("requiredCharge", g.requiredCharge)
                      .Positive("processCountPerMin", g.processCountPerMin)
                      .Positive("maxStocksSource", g.maxStocksSource)
                      .Positive("maxStocksProcessing", g.maxStocksProcessing)
                      .Positive("maxStocksDistribution", g.maxStocksDistribution);
                });
  changers = KeepPositiveSorted(std::move(changers), grade);
  RequireRows(changers, kOilChangerGrades);
  for (const auto& c : changers) {
    t.oilChangerRequiredContributionsToGrade.push_back(MoneyContributions(c.requiredCharge));
    t.oilChangerMaxStocksOfGrade.push_back(
        Store::Stock{{c.maxStocksSource}, c.maxStocksProcessing, c.maxStocksDistribution});
    t.oilChangerProcessCountPerMinOfGrade.push_back(c.processCountPerMin);
  }
  t.oilChangerMaxGradeOfStage = MaxGradeOfStage(changers, stageCount);

  // 12. Donuts factory grades (no per-stage maximum).
  // No stage switches the donut chain on, so its capacities may be 0.
  auto factories = ReadRecords<DonutsFactoryGrade>(read, kDonutsFactoryGrades);
  CheckKeptRows(factories, kDonutsFactoryGrades, grade,
                [](const RowCheck& c, const DonutsFactoryGrade& f) {
                  c.NotNegative("requiredWheat", f.requiredWheat)
                      .NotNegative("requiredFlour", f.requiredFlour)
                      .Positive("processCountPerMin", f.processCountPerMin)
                      .NotNegative("maxStocksSource1", f.maxStocksSource1)
                      .NotNegative("maxStocksSource2", f.maxStocksSource2)
                      .NotNegative("maxStocksProcessing", f.maxStocksProcessing)
                      .NotNegative("maxStocksDistribution", f.maxStocksDistribution);
                });
  factories = KeepPositiveSorted(std::move(factories), grade);
  RequireRows(factories, kDonutsFactoryGrades);
  for (const auto& f : factories) {
    t.donutsFactoryRequiredContributionsToGrade.push_back(
        OilContributions(f.requiredWheat, f.requiredFlour));
    t.donutsFactoryMaxStocksOfGrade.push_back(Store::Stock{
        {f.maxStocksSource1, f.maxStocksSource2}, f.maxStocksProcessing, f.maxStocksDistribution});
    t.donutsFactoryProcessCountPerMinOfGrade.push_back(f.processCountPerMin);
  }

  // 13. Factory shop targets: no file, so the list stays empty.

  // 14. Jetpack grades: the price entry is kept even when it is 0.
  auto jetpacks = ReadRecords<JetpackGrade>(read, kJetpackGrades);
  CheckKeptRows(jetpacks, kJetpackGrades, grade, [](const RowCheck& c, const JetpackGrade& j) {
    c.NotNegative("flyingDistance", j.flyingDistance)
        .NotNegative("requiredOil01", j.requiredOil01)
        .NotNegative("requiredOil02", j.requiredOil02)
        .NotNegative("requiredCharge", j.requiredCharge);
  });
  jetpacks = KeepPositiveSorted(std::move(jetpacks), grade);
  RequireRows(jetpacks, kJetpackGrades);
  for (const auto& j : jetpacks) {
    // One entry per grade even at price 0, so every list here has a first element.
    t.jetpackRequiredContributionsToGrade.push_back({{ItemType::Money, j.requiredCharge}});
    JetpackGrade zeroBased = j;
    zeroBased.grade = j.grade - 1;
    t.jetpackGrades.push_back(zeroBased);
  }
  // Uses the 1-based rows, not t.jetpackGrades: MaxGradeOfStage subtracts 1 itself, so file grade
  // 4 gives 3, while the converted record would give 2.
  t.jetpackMaxGradeOfStage = MaxGradeOfStage(jetpacks, stageCount);
  // One flight pays a 32-bit amount: the longest flight at this rate must fit.
  double longestFlight = 0;
  for (const auto& j : jetpacks)
    longestFlight = std::max(longestFlight, static_cast<double>(j.flyingDistance));
  // Computed in double so that the product itself cannot wrap: 1,000,000 metres at 3,000 is
  // 3,000,000,000, above the limit of 2,147,483,647, and is refused. The negated test also refuses
  // NaN, which an infinite distance times a rate of 0 would give.
  if (const double pay = longestFlight * t.constants.moneyPerDistance;
      !(pay <= std::numeric_limits<std::int32_t>::max()))
    throw MasterDataError(
        kConstants,
        fmt::format("row 1: moneyPerDistance is {}, but a flight of {} pays {:.0f}, more "
                    "than the most one flight may pay ({})",
                    t.constants.moneyPerDistance, longestFlight, pay,
                    std::numeric_limits<std::int32_t>::max()));

  // 15. Player shop targets, in file order.
  const auto shopRows = ReadRecords<InternalShopTarget>(read, kPlayerShopTargets);
  CheckKeptRows(
      shopRows, kPlayerShopTargets, [](const InternalShopTarget& r) { return r.minStageNumber; },
      [](const RowCheck& c, const InternalShopTarget& r) {
        c.NotNegative("requiredCharge", r.requiredCharge);
      });
  for (const auto& row : shopRows) {
    // Skipped before ToShopTarget runs, so the target text of an unused row may be anything.
    if (row.minStageNumber <= 0) continue;
    ShopTarget target;
    target.minStageIndex = row.minStageNumber - 1;
    target.requiredItems = MoneyContributions(row.requiredCharge);
    target.target = ToShopTarget(row.target);
    // Stage and grade both turn from 1-based to 0-based: a row for stage 3 and grade 2 is stored
    // as 2 and 1.
    target.targetGrade = row.targetGrade - 1;
    target.isPrior = row.isPrior;
    t.playerShopGradeUpTargets.push_back(std::move(target));
  }

  // Nothing above touches the current tables, so this must stay after the last check that can
  // throw. References into the old lists must not be kept across a load.
  current() = std::move(t);
  // Forgets the root, since this reader may have taken its texts from elsewhere; the overload for
  // Resources sets it again.
  active()._loadedFrom.clear();
}
